#pragma once

#include <QLockFile>

namespace zento {

/// Keeps a second Zento out of the same data folder. The lock of a program that crashed is taken over.
class InstanceLock {
public:
    InstanceLock();

    /// False, after telling the user why, when the program must not run.
    bool take();

private:
    QLockFile file_;
};

} // namespace zento
