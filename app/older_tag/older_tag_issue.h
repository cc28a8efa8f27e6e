#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"

/// Issuing the older serial tag that `tag_on_reader()` describes. The sequences ask and tell the steps through the
/// issue window's IssueProgress, and return how they ended.
namespace zento {

/// What the issue window shows of the tag that read_older_tag() has read.
LoggerOnReader describe_older_tag();

/// How an issue ended: whether the tag was issued, and the words that close it, which the window tells as `notice`. A
/// sequence that a failure cut short has shown that failure itself and has no closing words.
struct OlderTagIssued {
    bool issued = false;
    QString closing;
    Notice notice = Notice::Plain;
};

OlderTagIssued Issue_VT450_Mk1_Tag(const Mission& mission, IssueProgress& progress);

/// For the VT450 Mk2, VT451, VT41x and VT43x.
OlderTagIssued Issue_Mk2_Family_Tag(const Mission& mission, IssueProgress& progress);

/// The one of the two that issues a tag of `mission.logger_type`.
OlderTagIssued issue_older_tag(const Mission& mission, IssueProgress& progress);

} // namespace zento
