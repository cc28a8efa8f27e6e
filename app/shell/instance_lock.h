#pragma once

#include "platform/lock_file.h"

#include <QString>

namespace zento {

/// Keeps a second Zento out of the same data folder. The lock of a program that crashed is taken over, and so is an
/// empty or damaged one; one that cannot be judged here, as of another machine, is taken over once the user says that
/// its program is not running. It shows nothing: `take_instance_lock` (app/shell/windows/life_cycle.h) tells the user.
class InstanceLock {
public:
    enum class Outcome {
        Taken,
        NoWriteAccess, ///< the program folder cannot be made, or the lock cannot be written in it
        NotAFile,      ///< something other than a file stands where the lock belongs
        Unguarded,     ///< a lock left behind cannot be taken over, since its guard cannot be taken
        AlreadyOpen,   ///< a Zento of this machine holds it
        MayBeOpen,     ///< its holder cannot be seen from here; only the user can say whether it has gone
    };

    InstanceLock();

    Outcome take();
    /// Takes over a lock whose holder the user has said is gone; never `MayBeOpen`.
    Outcome take_over();

    QString path() const { return file_.path(); }
    /// The machine that the holder of a lock that may be open names; empty when it names none.
    QString holder_machine() const { return file_.holder_machine(); }
    /// After `Unguarded`: the guard's path and what keeps it from being taken.
    QString guard_problem() const { return file_.guard_problem(); }

private:
    LockFile file_;
};

} // namespace zento
