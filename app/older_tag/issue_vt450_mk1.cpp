/*
 * Issues a new mission to a VT450 Mk1 tag. Its mode decides the way in: a tag in the configurable
 * mode is given its first passcode, and any other is logged in to and stopped. Both ways lead to
 * the same login, configuration and start. A step that fails throws SequenceEnd, which
 * run_sequence() turns into a result with the reason in the SequenceEnding.
 */
#include "app/older_tag/older_tag_issue.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/tag_sequence.h"
#include "app/reading/reader_port.h"

namespace zento {
namespace {

using enum TagCommand;

constexpr int most_battery_weeks = 208;
constexpr int first_wake_tries = 8;
constexpr int second_wake_tries = 5;

/// A new tag arrives in the first mode, and a stopped one returns to it.
constexpr int configurable_mode = 5;
constexpr int unusable_mode = 6;

bool Login_With_Passcode(const TAG_INFO& tag, ExchangeReport& report)
{
    return Send_Tag_Command(VALIDATE_PASSCODE, report, number_block(issuing_passcode(tag_key(tag)))).ok();
}

// Succeeds only while the tag accepts the factory passcode, which set_first_passcode() uses to
// find out whether it has been given one of its own.
bool Login_With_Default_Passcode(ExchangeReport& report)
{
    return Send_Tag_Command(VALIDATE_PASSCODE, report, number_block(factory_passcode())).ok();
}

void set_first_passcode(const TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending)
{
    // Tested before the user is asked for anything, since a tag with either flag set cannot be
    // issued.
    if (tag.watchdog_flag || tag.factory_flag_4) {
        ending.notices.push_back({two_paragraphs(issue_text::watchdog_fault, issue_text::cannot_continue) + "\n\n" +
                                      resource_text(issue_text::code_watchdog),
                                  Notice::Warning});
        throw SequenceEnd{"Tag Error Flag"};
    }

    // The reader is off while the user chooses a passcode. That is why it is switched on and the
    // same tag woken again before the next command.
    Reader_Power_Off();
    if (!progress.choose_first_passcode(TYPE_VT450_MK1, tag_key(tag)))
        throw SequenceEnd{};
    progress.step(4, resource_text(issue_text::passcode_requested));
    Reader_Power_On();
    require_same_tag_awake(tag, second_wake_tries, issue_text::no_communication, progress.report());

    // The login must come before SET_PASSCODE. A refusal is reported as a tag that already has a
    // passcode.
    if (!Login_With_Default_Passcode(progress.report()))
        throw SequenceEnd{resource_text(issue_text::already_has_passcode)};
    require(SET_PASSCODE, number_block(issuing_passcode(tag_key(tag))), issue_text::first_passcode_not_set,
            progress.report());
    progress.step(4, resource_text(issue_text::setting_passcode));
}

// Takes a tag that has been issued before back to the configurable mode. The order is fixed: log
// in, stop the log, then read the factory data again to see which mode the tag is now in.
void stop_issued_tag(TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending)
{
    if (!Login_With_Passcode(tag, progress.report()))
        throw SequenceEnd{resource_text(issue_text::incorrect_passcode)};
    require(STOP_LOGGING, {}, issue_text::stop_failed, progress.report());
    progress.print(resource_text(issue_text::mk1_log_stopped));

    const QByteArray factory_data = require(READ_FACTORY_DATA, {}, issue_text::factory_data_unread, progress.report());
    // A reply of the wrong length is refused before it is decoded, so `tag` is not filled from a
    // partial block.
    if (factory_data.size() != factory_data_size)
        throw SequenceEnd{resource_text(issue_text::bad_reply)};
    // Updates the caller's `tag`, so that tag_mode() below gives the mode after the stop and not
    // the one found by the first read.
    Decode_Mk1_Factory_Data(factory_data, tag);
    if (tag_mode(tag) == unusable_mode)
        throw SequenceEnd{resource_text(issue_text::wrong_mode)};
    if (tag_mode(tag) != configurable_mode) {
        ending.notices.push_back({"You shouldn't ever get this error message!!  mmmmm", Notice::Error});
        throw SequenceEnd{"Oh NO"};
    }
}

// Only an overdue tag is insisted on, at 0 days or fewer. Unlike the Mk2 check it asks no question
// about a tag that is nearly due, and so returns nothing.
void check_calibration(const TAG_INFO& tag, IssueProgress& progress)
{
    const std::optional<int> days = days_until_tag_calibration(tag);
    if (days && *days < 1)
        insist_on_calibration(issue_text::mk1_calibration_due, progress);
    print_calibration_line(days, progress);
}

} // namespace

bool Program_VT450_Mk1_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending)
{
    return run_sequence(ending, [&] {
        // Refuses a mission that does not fit before the passcode or the running log is touched.
        require_fits_vt450(mission);
        if (tag_mode(tag) == configurable_mode)
            set_first_passcode(tag, progress, ending);
        else
            stop_issued_tag(tag, progress, ending);

        // Logs in with the tag's own passcode after either branch. For a new tag this also proves
        // that the passcode just set has taken effect.
        if (!Login_With_Passcode(tag, progress.report()))
            throw SequenceEnd{resource_text(issue_text::invalid_passcode)};
        // Kept as soon as the tag has accepted it and before the configuration, so that a later
        // failure does not lose the passcode of a tag that now needs it.
        keep_tag_passcode(tag_key(tag), issuing_passcode(tag_key(tag)), progress);
        configure_vt450(mission, progress);
        require(START_LOGGING, {}, issue_text::start_failed, progress.report());
        progress.step(2, resource_text(issue_text::initialising_memory) + " Initialising Logger Memory");
    });
}

OlderTagIssued Issue_VT450_Mk1_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress)
{
    check_battery_age(tag, most_battery_weeks, resource_text(issue_text::mk1_battery_age_passed),
                      issue_text::mk1_tag_too_old, progress);
    check_calibration(tag, progress);
    progress.step(
        4, resource_text(tag.tag_security != 0 ? issue_text::mk1_secure_detected : issue_text::mk1_standard_detected));

    Reader_Power_On();
    SequenceEnding ending;
    // A tag that cannot be woken is reported by its ending alone. Once programming has begun, a
    // failure also gets the closing text that the issue failed.
    if (!run_sequence(ending, [&tag, &progress] {
            require_same_tag_awake(tag, first_wake_tries, issue_text::no_response, progress.report());
        }))
        return OlderTagIssued::failed(std::move(ending));
    if (!Program_VT450_Mk1_Tag(mission, tag, progress, ending))
        return OlderTagIssued::failed(std::move(ending), resource_text(issue_text::mk1_issue_failed), Notice::Warning);

    progress.complete();
    progress.print(resource_text(issue_text::mk1_issued_and_logging));
    return {.status = DeviceStatus::success(),
            .ending = std::move(ending),
            .closing = resource_text(issue_text::mk1_issued_and_logging),
            .notice = Notice::Information};
}

} // namespace zento
