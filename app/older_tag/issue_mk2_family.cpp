/*
 * Issues a new mission to an older tag, from the battery and calibration checks to the start of
 * logging. Issue_Mk2_Family_Tag() wakes the tag, checks its clock and then runs either
 * Program_Mk2_Family_Tag() or Program_VT451_Tag(), depending on the type. Steps inside
 * run_sequence() give up by throwing SequenceEnd, and the reason travels back in the shared
 * SequenceEnding. Nothing is sent to the tag until the user has accepted its calibration.
 */
#include "app/older_tag/older_tag_issue.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/loggers/block_codecs.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/older_tag_rules.h"
#include "app/older_tag/tag_sequence.h"
#include "app/reading/reader_port.h"
#include "app/reading/reading_texts.h"
#include "app/reading/service_dates.h"
#include "platform/clock.h"

namespace zento {
namespace {

using enum TagCommand;

constexpr auto reader_settle_time = 200ms;
constexpr int least_clock_count = 120;
constexpr int second_wake_tries = 5;

// In weeks: 261 is about five years and 209 about four. The test relies on the type constants from
// TYPE_VT410 to TYPE_VT411I being consecutive.
int most_battery_weeks(int type)
{
    return type >= TYPE_VT410 && type <= TYPE_VT411I ? 261 : 209;
}

int first_wake_tries(int type)
{
    return is_inductive_type(type) ? 8 : 1;
}

/// False when the user would rather not issue a tag that is nearly due.
bool check_calibration(const TAG_INFO& tag, IssueProgress& progress)
{
    const std::optional<int> days = days_until_tag_calibration(tag);
    // There are three outcomes. An overdue tag, at 0 days or fewer, is insisted on; one due in
    // fewer than calibration_notice_days needs the user's consent; any other goes on without a
    // question, including one whose date is unknown.
    if (days && *days < 1) {
        insist_on_calibration(reading_text::calibration_overdue, progress);
    } else if (days && *days < calibration_notice_days &&
               !progress.confirm(resource_text(issue_text::calibration_due_in) + " " + QString::number(*days) +
                                 two_paragraphs(reading_text::days_stop, issue_text::continue_question))) {
        return false;
    }
    print_calibration_line(days, progress);
    return true;
}

QString security_line(int type, const TAG_INFO& tag)
{
    if (tag.tag_security != 0)
        return " " + resource_text(is_older_vt451(type) ? issue_text::secure_vt451_detected
                                                        : issue_text::secure_vt450_detected);
    return resource_text(issue_text::standard) + Get_Branded_Model_Name(Get_Model_Name(type)) +
           resource_text(issue_text::detected);
}

// Tells two failures apart. An unanswered read cuts the sequence short with a text for the panel,
// while a clock that answers with too low a count adds a warning notice.
bool check_clock(IssueProgress& progress, SequenceEnding& ending)
{
    const TagAnswer clock = Send_Tag_Command(READ_RTC, progress.report());
    if (!clock) {
        ending.cut_short = true;
        ending.panel_text = clock.error_text.isEmpty() ? resource_text(issue_text::clock_unread) : clock.error_text;
        return false;
    }
    // A count of 119 fails and 120 passes. A lower count is reported as an internal fault, and the
    // tag is not programmed.
    if (Bytes_To_Long(0, clock.data) < least_clock_count) {
        ending.notices.push_back({resource_text(issue_text::internal_fault) + "\n" +
                                      two_paragraphs(issue_text::return_to_supplier, issue_text::code_rtc_low),
                                  Notice::Warning});
        return false;
    }
    return true;
}

} // namespace

bool Program_Mk2_Family_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending)
{
    return run_sequence(ending, [&] {
        // Comes first, so a mission that does not fit is refused before the tag is changed.
        require_fits_vt450(mission);
        // True for a tag that already has a passcode. Otherwise the user has to choose one, and
        // declining ends the sequence without an error text.
        if (require_issued_state(progress.report()))
            progress.print(resource_text(issue_text::passcode_already_set));
        else if (!progress.choose_first_passcode(mission.logger_type, tag_key(tag)))
            throw SequenceEnd{};
        progress.step(4, resource_text(issue_text::passcode_requested));
        // The tag has to answer again here and be the same one, as the user may have spent some
        // time on the passcode.
        require_same_tag_awake(tag, second_wake_tries, issue_text::no_response, progress.report());

        // A failed stop is not an error here: it is reported as a tag that was not logging, and
        // the issue goes on.
        progress.print(resource_text(Send_Tag_Command(STOP_LOGGING, progress.report()) ? issue_text::log_stopped
                                                                                       : issue_text::not_logging));
        configure_vt450(mission, progress);

        int passcode = issuing_passcode(tag_key(tag));
        if (const TAG_COMMAND_STATUS started = send_with_passcode(START_LOGGING_WITH_PASSCODE, passcode, progress);
            !started)
            throw SequenceEnd{started.error_text};
        // Reached only when the tag has accepted the passcode along with the start command, so a
        // refused one is not kept.
        keep_tag_passcode(tag_key(tag), passcode, progress);
        progress.step(2, resource_text(issue_text::initialising_memory));
    });
}

OlderTagIssued Issue_Mk2_Family_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress)
{
    const int type = mission.logger_type;
    check_battery_age(tag, most_battery_weeks(type), " " + resource_text(issue_text::battery_age_passed),
                      issue_text::tag_too_old, progress);
    // Declining returns before the reader is switched on, and is reported as information, not as a
    // failure.
    if (!check_calibration(tag, progress))
        return OlderTagIssued::failed({}, resource_text(issue_text::issue_declined), Notice::Information);
    progress.step(4, security_line(type, tag));

    Reader_Power_On();
    // Gives the reader time to settle after power-on before the tag is first called.
    the_clock().pause(reader_settle_time);
    SequenceEnding ending;
    if (!run_sequence(ending, [type, &tag, &progress] {
            require_same_tag_awake(tag, first_wake_tries(type), issue_text::no_response, progress.report());
        }))
        return OlderTagIssued::failed(std::move(ending));

    // Both functions have the same signature, so the choice is made once and the error handling
    // below serves either.
    const auto program = is_older_vt450(type) ? Program_Mk2_Family_Tag : Program_VT451_Tag;
    // The clock is checked first, and a failure there skips the programming. Either way `ending`
    // carries the reason into the result.
    if (!check_clock(progress, ending) || !program(mission, tag, progress, ending))
        return OlderTagIssued::failed(std::move(ending), resource_text(issue_text::issue_failed), Notice::Warning);

    // A mission without sampling leaves the tag asleep, so the closing text and the kind of notice
    // differ from those of a logging tag.
    const bool sleeping = mission.sample_seconds == sampling_disabled;
    const QString outcome = resource_text(sleeping ? issue_text::issued_and_sleeping : issue_text::issued_and_logging);
    progress.complete();
    progress.print(" " + outcome);
    return {.status = DeviceStatus::success(),
            .ending = std::move(ending),
            .closing = outcome,
            .notice = sleeping ? Notice::Plain : Notice::Information};
}

} // namespace zento
