/*
 * Fits the Mk3 tags into the interface that logger families share: recognising the reader, then
 * identifying, reading and issuing. Identifying and reading each hold a session for their whole
 * length, while issuing leaves that to the issue sequence. Failures come back as statuses or
 * outcomes.
 */
#include "app/mk3/mk3_family.h"

#include "app/core/command_status.h"
#include "app/core/texts.h"
#include "app/mk3/issue_mk3.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/mk3_reading.h"
#include "controls/mk3_tag/codes.h"

namespace zento {

QString Mk3Family::problem_text(int code) const
{
    return Mk3_Error_Text(code);
}

bool Mk3Family::owns_reader(int reader_type) const
{
    // The inductive reader of the older tags takes the Mk3 tags too.
    return reader_kind_of(reader_type) == ReaderKind::InductiveReader;
}

DeviceStatus Mk3Family::identify(const QString&) const
{
    const Mk3Session session;
    return find_mk3_tag();
}

ReadOutcome Mk3Family::read(const QString&, const ReadWatch& watch) const
{
    const Mk3Session session;
    watch.step(language_text("READ_TAG", "LOOKING_ON_READER"));
    // Ending here reports an absent tag as none found, apart from a download that fails later.
    if (TAG_COMMAND_STATUS found = find_mk3_tag(); !found)
        return ReadOutcome::none_found(std::move(found));
    CommandResult<FamilyDownload> read = read_mk3_tag_silently(Mk3ReadMode::Download, watch);
    if (!read)
        return ReadOutcome::failed(std::move(read.status));
    return ReadOutcome::read(std::move(*read));
}

DeviceStatus Mk3Family::issue(const MissionPlan& plan) const
{
    // A plan of another family, or for a logger type not owned here, is refused before the port is
    // used.
    const auto* mission = dynamic_cast<const Mk3MissionPlan*>(&plan);
    if (!mission || !owns(mission->mission.logger_type))
        return DeviceStatus::failure(problem_text(mk3::PARAMETER_ERROR));
    const Mk3IssueResult result = Issue_Mk3_Tag(mission->mission, mission->tag, mission->progress);
    // The family's status has no room for them, and the plan's progress is the window's.
    for (const IssueNotice& notice : result.notices)
        mission->progress.tell(notice.text, notice.notice);
    // An empty message means success; otherwise the sequence's code goes along with the text.
    const QString problem = result.message();
    return problem.isEmpty() ? DeviceStatus::success() : DeviceStatus::failure(problem, result.status.code);
}

} // namespace zento
