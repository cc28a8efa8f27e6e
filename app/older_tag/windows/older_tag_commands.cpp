#include "app/older_tag/windows/older_tag_commands.h"

#include "app/core/exchange_report.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/windows/tag_issue_family.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/logger_family.h"
#include "app/older_tag/older_tag_family.h"
#include "app/older_tag/older_tag_issue.h"
#include "app/older_tag/older_tag_read.h"
#include "app/older_tag/older_tag_rules.h"
#include "app/older_tag/tag_commands.h"
#include "app/older_tag/tag_link.h"
#include "app/older_tag/tag_sequence.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/family_window.h"
#include "app/reading/windows/read_command.h"
#include "app/reading/windows/read_window.h"

#include <utility>
#include <vector>

namespace zento {
namespace {

bool is_older_tag(int type)
{
    return OlderTagFamily().owns(type);
}

/// The families listed before the older tags that share their reader and issue in a window of their own: their tags
/// are looked for first.
std::vector<std::pair<const LoggerFamily*, const FamilyWindow*>> tags_looked_for_first(int reader_type)
{
    std::vector<std::pair<const LoggerFamily*, const FamilyWindow*>> first;
    for (const LoggerFamily* family : installed_logger_families().of_reader(reader_type)) {
        if (family->id() == FamilyId::OlderTag)
            break;
        if (const FamilyWindow* window = family_window(family->id()); window && window->has_issue_window())
            first.emplace_back(family, window);
    }
    return first;
}

/// The older tags share their readers with the newer serial tags, which are looked for first. It keeps the record of
/// the tag that its last read for the window found, which the issue then writes to that tag alone.
class OlderTagIssue final : public TagIssueFamily {
public:
    bool owns_reader(int reader_type) const override
    {
        return is_older_tag(reader_type) || !tags_looked_for_first(reader_type).empty();
    }

    bool owns(int logger_type) const override { return is_older_tag(logger_type); }

    void forget_read() const override
    {
        Reset_Logger_Record(found_);
        tag_link().set_tag_type(TYPE_UNKNOWN);
    }

    CommandResult<Found> read() const override
    {
        frmRead_Tag& read_window = show_read_window();
        // The logger is read to be issued: it stays on the reader until then.
        read_window.show_step(language_text("READ_TAG", "KEEP_UNTIL_PROGRAMMED"));
        const int reader = Software_Settings.reader_type;
        for (const auto& [family, window] : tags_looked_for_first(reader)) {
            const TAG_COMMAND_STATUS found = family->identify({});
            if (found) {
                const TAG_COMMAND_STATUS opened = window->open_issue_window(read_window);
                if (!opened)
                    return opened;
                return Found{.handed_on = true};
            }
            // A reader that the older tags cannot be on holds none of them.
            if (!is_older_tag(reader))
                return found;
        }

        ExchangeReport report;
        const OlderTagRead read = read_older_tag(found_, report);
        tell_exchange_problems(report);
        if (read.panel_time > std::chrono::seconds::zero())
            show_status_panel(read.status.error_text, read.panel_time);
        if (!read.status)
            return read.status;
        return Found{.logger = describe_older_tag(found_)};
    }

    void tell_failed_read(const DeviceStatus& status) const override
    {
        if (status.code != no_comms_from_logger)
            show_warning(status.error_text);
    }

    std::optional<QString> passcode_key() const override { return tag_key(found_); }

    bool download_for_save() const override { return Download_Tag_Without_Graph(); }

    void issue(const LoggerOnReader& /*logger*/, const Mission& mission, IssueProgress& progress) const override
    {
        tell_closing(issue_older_tag(mission, found_, progress), progress);
    }

private:
    // The window's calls are const, as the families' are; this is what the window's reads leave behind.
    mutable TAG_INFO found_;
};

} // namespace

void tell_closing(const OlderTagIssued& issued, IssueProgress& progress)
{
    const SequenceEnding& ending = issued.ending;
    for (const IssueNotice& notice : ending.notices)
        progress.tell(notice.text, notice.notice);
    if (ending.raised)
        progress.fail(*ending.raised, ending.failure_title);
    else if (ending.cut_short)
        progress.fail(ending.panel_text);
    if (!issued.closing.isEmpty())
        progress.tell(issued.closing, issued.notice);
}

void install_older_tag_commands()
{
    static const OlderTagIssue older_tags;
    static const OlderTagRules rules;
    install_tag_issue_family(older_tags);
    install_model_rules(rules, /*for_unknown_types=*/true);
}

} // namespace zento
