/*
 * Issues a VT450 Mk1 tag, from the checks on battery and calibration to the command that starts
 * logging. A tag in the configurable mode is given its first pass-code; one in another mode is
 * logged into and stopped, and must then be back in that mode. Both paths go on to log in with the
 * issuing pass-code, write the mission and start. A step that cannot go on throws SequenceEnd, so
 * the steps have to run inside run_sequence. They share Current_Tag_Info, which stopping a tag
 * refreshes from Reply_Data.
 */
#include "app/issuing/older_tag_issue.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/tag_sequence.h"
#include "app/loggers/legacy_tag.h"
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

bool Login_With_Passcode()
{
    return Send_Tag_Command(VALIDATE_PASSCODE, number_block(issuing_passcode()));
}

bool Login_With_Default_Passcode()
{
    return Send_Tag_Command(VALIDATE_PASSCODE, number_block(factory_passcode()));
}

// Opens the tag with the factory pass-code and replaces that with the issuing one, which the login
// in Program_VT450_Mk1_Tag then needs.
void set_first_passcode(IssueProgress& progress)
{
    if (Current_Tag_Info.watchdog_flag || Current_Tag_Info.factory_flag_4) {
        show_warning(two_paragraphs(1127, 1128) + "\n\n" + resource_text(1129));
        throw SequenceEnd{"Tag Error Flag"};
    }

    // The power is off while the pass-code is chosen, so the tag must be woken and matched again
    // before it gets a command.
    Reader_Power_Off();
    if (!choose_first_passcode(TYPE_VT450_MK1))
        throw SequenceEnd{};
    progress.step(4, resource_text(1014));
    Reader_Power_On();
    require_same_tag_awake(second_wake_tries, 974);

    if (!Login_With_Default_Passcode())
        throw SequenceEnd{resource_text(1053)};
    require(SET_PASSCODE, number_block(issuing_passcode()), 976);
    progress.step(4, resource_text(1054));
}

void stop_issued_tag(IssueProgress& progress)
{
    if (!Login_With_Passcode())
        throw SequenceEnd{resource_text(1055)};
    require(STOP_LOGGING, {}, 1057);
    progress.print(resource_text(1058));

    require(READ_FACTORY_DATA, {}, 1059);
    // Checked before decoding, so that a reply of another length ends the sequence and leaves
    // Current_Tag_Info as it was.
    if (Reply_Data.size() != factory_data_size)
        throw SequenceEnd{resource_text(1060)};
    // The mode checks below judge the tag as it is after the stop, not as it was first read.
    Decode_Mk1_Factory_Data(Reply_Data, Current_Tag_Info);
    if (tag_mode(Current_Tag_Info) == unusable_mode)
        throw SequenceEnd{resource_text(1061)};
    if (tag_mode(Current_Tag_Info) != configurable_mode) {
        show_error("You shouldn't ever get this error message!!  mmmmm");
        throw SequenceEnd{"Oh NO"};
    }
}

void check_calibration(IssueProgress& progress)
{
    // Without a day count the user is not pressed, but the line is still printed. A count of 0 or
    // less insists on calibration; 1 does not.
    const std::optional<int> days = days_until_tag_calibration();
    if (days && *days < 1)
        insist_on_calibration(1038);
    print_calibration_line(days, progress);
}

} // namespace

bool Program_VT450_Mk1_Tag(const Mission& mission, IssueProgress& progress)
{
    return run_sequence(progress, [&] {
        require_fits_vt450(mission);
        if (tag_mode(Current_Tag_Info) == configurable_mode)
            set_first_passcode(progress);
        else
            stop_issued_tag(progress);

        // Needed on both paths; after a first issue it also shows that the tag took its new
        // pass-code.
        if (!Login_With_Passcode())
            throw SequenceEnd{resource_text(1065)};
        configure_vt450(mission, progress);
        require(START_LOGGING, {}, 1070);
        progress.step(2, resource_text(1071) + " Initialising Logger Memory");
    });
}

bool Issue_VT450_Mk1_Tag(const Mission& mission, IssueProgress& progress)
{
    check_battery_age(most_battery_weeks, resource_text(1035), 1034, progress);
    check_calibration(progress);
    progress.step(4, resource_text(Current_Tag_Info.tag_security != 0 ? 1042 : 1041));

    Reader_Power_On();
    // A sequence of its own, so that a tag that does not wake ends the issue without the warning
    // for failed programming below.
    if (!run_sequence(progress, [] { require_same_tag_awake(first_wake_tries, 569); }))
        return false;
    if (!Program_VT450_Mk1_Tag(mission, progress)) {
        show_warning(resource_text(1051));
        return false;
    }

    progress.complete();
    progress.print(resource_text(1052));
    show_information(resource_text(1052));
    return true;
}

} // namespace zento
