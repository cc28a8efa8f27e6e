#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"

/// Issuing the older serial tag that `tag_on_reader()` describes. The sequences tell the user the outcome through the
/// issue window's IssueProgress, and return whether the tag was issued.
namespace zento {

/// What the issue window shows of the tag that read_older_tag() has read.
LoggerOnReader describe_older_tag();

bool Issue_VT450_Mk1_Tag(const Mission& mission, IssueProgress& progress);

/// For the VT450 Mk2, VT451, VT41x and VT43x.
bool Issue_Mk2_Family_Tag(const Mission& mission, IssueProgress& progress);

} // namespace zento
