#pragma once

#include <unistd.h>

#include <utility>

namespace zento {

/// An open file that is closed with its owner, so that no way out can leave it open. It needs nothing but the C
/// library, so that the checking process can use it too.
class OwnedDescriptor {
public:
    /// Owns `descriptor`; a negative one is none.
    explicit OwnedDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~OwnedDescriptor() { reset(); }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

    /// Closes the file held, and owns `descriptor` instead.
    void reset(int descriptor = -1)
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = descriptor;
    }

private:
    int descriptor_;
};

} // namespace zento
