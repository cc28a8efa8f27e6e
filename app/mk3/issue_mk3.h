#pragma once

#include "app/issuing/mission.h"

namespace zento {

class IssueProgress;

/// Either member tells of a failure.
struct Mk3IssueResult {
    int code = 0; ///< One of the control's, or 18 for a fault that has none.
    QString text = {};

    /// What to tell the user; empty when nothing failed.
    QString message() const;
};

/// Programs `mission` into the Mk3 tag on the reader and starts it, provided that it is still `tag`. The user is told
/// how the tag was left; a failure is the caller's to show. MSComm1 is open again afterwards.
Mk3IssueResult Issue_Mk3_Tag(const Mission& mission, const VT45xMk3TagClass& tag, IssueProgress& progress);

} // namespace zento
