/*
 * Issues a tag as one fixed sequence: settle the first-issue questions, wake the tag, stop its
 * log, set up its sensor, write the configuration and start logging. program() holds that order;
 * the helpers above it carry out the steps and share the mission, the progress that prints and
 * asks, and the record and key of the tag on the reader. A step that cannot go on throws
 * SequenceEnd, which leaves the later steps undone. Whether the tag was issued before decides
 * which questions are asked and whether an owner manifest is written.
 */
#include "app/older_tag/tag_sequence.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/older_tag_rules.h"
#include "app/older_tag/tag_link.h"
#include "platform/bytes.h"
#include "platform/numbers.h"

#include <cmath>

namespace zento {
namespace {

using enum TagCommand;

// Compared with a level already rounded to two decimals: 2.886 counts as 2.89 and passes, while
// 2.884 counts as 2.88 and brings the warning.
constexpr double low_battery_volts = 2.89;

int wake_tries(int type)
{
    return is_inductive_type(type) ? 5 : 1;
}

/// Has the user decide what a tag is given once only, and returns the owner manifest.
QString prepare_first_issue(int type, IssueProgress& progress)
{
    // Declining here ends the sequence with no closing words, before the log is stopped or any
    // setting is written.
    if (!progress.choose_first_passcode(type, tag_on_reader_key()))
        throw SequenceEnd{};
    // An empty text means that no owner manifest was wanted. It still fills the caller's optional,
    // so write_owner_manifest() treats it as a first issue and not as a tag issued before.
    return progress.wants_owner_manifest() ? progress.ask_owner_manifest(owner_manifest_size) : QString();
}

// The passcode comes by reference, so any change made to it while stopping carries over to the
// start command and to keep_tag_passcode().
void stop_log(int type, bool issued, int& passcode, IssueProgress& progress)
{
    // This type is stopped without a passcode, and a failed command is merely printed as "not
    // logging". The other types are stopped with the passcode, and just when issued before; there
    // a failure ends the sequence.
    if (type == TYPE_VT451_V1) {
        progress.print(resource_text(Send_Tag_Command(STOP_LOGGING, progress.report()) ? issue_text::log_stopped
                                                                                       : issue_text::not_logging));
    } else if (issued) {
        if (const TAG_COMMAND_STATUS stopped = send_with_passcode(STOP_LOGGING_WITH_PASSCODE, passcode, progress);
            !stopped) {
            progress.print(stopped.error_text);
            throw SequenceEnd{stopped.error_text};
        }
        progress.print(resource_text(issue_text::log_stopped));
    }
}

// The battery check is advisory: a failed command or a level that is not a finite number returns
// quietly, and the issue goes on.
void report_battery(IssueProgress& progress)
{
    const TagAnswer battery = Send_Tag_Command(READ_BATTERY_LEVEL, progress.report());
    if (!battery)
        return;
    const float level = read_value<float>(battery.data, 0, ByteOrder::LowFirst);
    if (!std::isfinite(level))
        return;
    // Rounding first makes the printed value and the comparison agree, and removes the small error
    // of a float widened to double, which could tip a level of 2.89 below the limit.
    const double volts = round_half_even(level, 2);
    const QString line =
        resource_text(issue_text::battery_level_is) + double_text(volts) + resource_text(issue_text::volts);
    progress.print(line);
    if (volts < low_battery_volts) {
        progress.tell(two_paragraphs(issue_text::warning, issue_text::battery_low) + "\n" +
                          resource_text(issue_text::arrange_replacement) + "\n" + line,
                      Notice::Information);
        // The tag may have been exchanged while the user had the notice open, so it is checked
        // before more is written.
        require_same_tag();
    }
}

bool Write_Thermistor_Linearisation(int sensor_code, IssueProgress& progress)
{
    // Codes 2 and 4 select their own tables; any other code falls back to table 1, so 3 gives the
    // same table as 1.
    const auto table = tag_link().thermistor_table(sensor_code == 2 || sensor_code == 4 ? sensor_code : 1);
    if (!table || !Send_Tag_Command(SET_THERMISTOR_TABLE, progress.report(), *table))
        return false;

    // The trial reading just gives the user something to look at. The table has been accepted by
    // now, so a failed reading does not change the result.
    if (const TagAnswer manual = Send_Tag_Command(START_MANUAL_TEMPERATURE_READING, progress.report())) {
        if (const auto reading = tag_link().thermistor_reading(manual.data)) {
            const QString temperature = fixed_text(to_display_temperature(reading->celsius), 1);
            progress.print(" " + temperature + Get_Temperature_Unit_Text() + QString(" (%1)").arg(reading->raw_count));
        }
    }
    return true;
}

bool Write_Engineering_Block(const EngineeringSetup& setup, ExchangeReport& report)
{
    // The setup goes into the tag's record first, because the encoder takes its values from there.
    // The record keeps them whatever the command answers.
    TAG_INFO& tag = tag_on_reader();
    tag.eng_zero = setup.zero;
    tag.eng_span = setup.span;
    tag.eng_units = setup.units;
    tag.eng_descriptor = setup.descriptor;
    return Send_Tag_Command(SET_ENGINEERING_BLOCK, report, encode_engineering_block(tag)).ok();
}

// A type that is neither thermistor nor process passes through with nothing sent or printed.
void set_up_sensor(const Mission& mission, IssueProgress& progress)
{
    if (is_thermistor_type(mission.logger_type)) {
        if (!Write_Thermistor_Linearisation(mission.sensor_code, progress))
            throw SequenceEnd{" Unable to set thermistor linearisation"};
        progress.print(" Thermistor linearisation set");
    } else if (is_process_type(mission.logger_type)) {
        if (!Write_Engineering_Block(mission.engineering, progress.report()))
            throw SequenceEnd{resource_text(issue_text::engineering_not_set)};
        progress.print(resource_text(issue_text::engineering_set));
    }
}

void write_configuration(const Mission& mission, IssueProgress& progress)
{
    // The lines printed up to the alarms announce parts of one block: sample rate, alarms and the
    // rest reach the tag together in the single SET_CONFIG_BLOCK below.
    const Family& family = family_of(mission.logger_type);
    progress.step(2, resource_text(issue_text::setting_sample_rate));
    progress.step(2, resource_text(issue_text::setting_issue_time));
    if (family.custom_log_size)
        progress.print(resource_text(issue_text::setting_led));
    if (mission.logger_type != TYPE_VT451_V1)
        progress.print(resource_text(issue_text::setting_log_size));
    if (family.bleeper)
        progress.print(resource_text(mission.bleep_seconds != 0 ? issue_text::bleeper_set : issue_text::bleeper_off));
    else
        progress.print(resource_text(issue_text::no_bleeper));
    progress.step(2, resource_text(issue_text::setting_alarms));

    require(SET_CONFIG_BLOCK, encode_long_config(tag_configuration(mission)), issue_text::configuration_not_set,
            progress.report());
    progress.print(resource_text(issue_text::configuration_set));
}

/// `owner` is given at a first issue only.
void write_owner_manifest(const std::optional<QString>& owner, IssueProgress& progress)
{
    // No value means that the tag was issued before, so its owner manifest is left as it stands.
    if (!owner) {
        if (!Send_Tag_Command(PASSWORD_CHECK, progress.report()))
            progress.print(resource_text(issue_text::owner_manifest_already_set));
        return;
    }
    // The start would close the one chance to write it, so a failed check must not be passed over.
    if (require_issued_state(progress.report()))
        return;
    require(SET_OWNER_MANIFEST, encode_owner_manifest(*owner), issue_text::owner_manifest_not_set, progress.report());
    tag_on_reader().owner_manifest_text = *owner;
    progress.print(resource_text(issue_text::owner_manifest_set));
}

void program(const Mission& mission, IssueProgress& progress)
{
    const int type = mission.logger_type;
    // Taken once, before any question, because it steers both the first-issue questions and the
    // way the log is stopped.
    const bool issued = require_issued_state(progress.report());
    std::optional<QString> owner;
    if (issued)
        progress.print(resource_text(issue_text::passcode_already_set));
    else
        owner = prepare_first_issue(type, progress);
    progress.step(4, resource_text(issue_text::passcode_requested));
    // The questions above can take the user any length of time, so the tag is checked and woken
    // again before the first command that changes it. Inductive types get five tries, the others
    // one.
    require_same_tag_awake(wake_tries(type), issue_text::no_response, progress.report());

    // Fetched after prepare_first_issue(), so that a passcode chosen there under the same tag key
    // can be taken into account.
    int passcode = issuing_passcode(tag_on_reader_key());
    stop_log(type, issued, passcode, progress);
    if (is_infrared_type(type))
        report_battery(progress);
    set_up_sensor(mission, progress);
    write_configuration(mission, progress);

    // With sampling disabled the tag is configured but not started: no owner manifest is written,
    // and the passcode is not kept.
    if (mission.sample_seconds != sampling_disabled) {
        write_owner_manifest(owner, progress);
        progress.step(2, resource_text(issue_text::setting_tag_number));
        if (const TAG_COMMAND_STATUS started =
                send_with_passcode(START_LOGGING_WITH_PASSCODE, passcode, progress,
                                   " PASSCODE in configuration screen is incorrect.", " Try with Default PASSCODE");
            !started)
            throw SequenceEnd{started.error_text};
        // Reached after a successful start, so a passcode that the tag refused is not kept.
        keep_tag_passcode(tag_on_reader_key(), passcode, progress);
    }
    progress.step(2, resource_text(issue_text::initialising_memory));
}

} // namespace

bool Program_VT451_Tag(const Mission& mission, IssueProgress& progress)
{
    return run_sequence(
        progress, [&] { program(mission, progress); }, "Issue Logger");
}

} // namespace zento
