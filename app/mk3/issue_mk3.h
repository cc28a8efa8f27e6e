#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/loggers/mk3_tag_logger.h"
#include "platform/device_status.h"

#include <vector>

namespace zento {

/// A message that the window tells once the sequence is over.
struct IssueNotice {
    QString text;
    Notice notice = Notice::Plain;
};

struct Mk3IssueResult {
    /// The code is one of the control's, or 18 for a fault that has none; the text, where there is one, says what the
    /// sequence was doing.
    DeviceStatus status = {};
    /// How the tag was left, or what cut the sequence short, to be told in this order before any failure.
    std::vector<IssueNotice> notices = {};

    /// What to tell the user of a failure; empty when nothing failed.
    QString message() const;
};

/// Programs `mission` into the Mk3 tag on the reader and starts it, provided that it is still `tag`. What the sequence
/// asks on the way goes to `progress`; what it ends with is the caller's to tell, once MSComm1 is open again.
Mk3IssueResult Issue_Mk3_Tag(const Mission& mission, const VT45xMk3TagClass& tag, IssueProgress& progress);

} // namespace zento
