/*
 * Chooses the issue sequence by logger type, with the Mk1 on its own and the rest sharing one, and
 * builds the result of a failed issue.
 */
#include "app/older_tag/older_tag_issue.h"

#include "app/core/logger_types.h"

namespace zento {

OlderTagIssued OlderTagIssued::failed(SequenceEnding ending, QString closing, Notice notice)
{
    // Must precede the return, which moves the closing words away.
    DeviceStatus status = DeviceStatus::failure(closing);
    return {std::move(status), std::move(ending), std::move(closing), notice};
}

OlderTagIssued issue_older_tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress)
{
    return mission.logger_type == TYPE_VT450_MK1 ? Issue_VT450_Mk1_Tag(mission, tag, progress)
                                                 : Issue_Mk2_Family_Tag(mission, tag, progress);
}

} // namespace zento
