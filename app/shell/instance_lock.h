#pragma once

#include "platform/lock_file.h"

namespace zento {

/// Keeps a second Zento out of the same data folder. The lock of a program that crashed is taken over, and so is an
/// empty or damaged one; one that cannot be judged here, as of another machine, is taken over once the user says that
/// its program is not running.
class InstanceLock {
public:
    InstanceLock();

    /// False, after telling the user why, when the program must not run.
    bool take();

private:
    LockFile file_;
};

} // namespace zento
