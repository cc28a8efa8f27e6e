/*
 * Holds the steps that the sequences for the older serial tags are put together from. A step that
 * cannot go on throws, and run_sequence catches that at the top and stores it in the
 * SequenceEnding, so the steps themselves pass no error codes upwards. A block is written from a
 * TagConfiguration, which tag_configuration works out from the mission and the clock at each call.
 * The identity checks are for use before a tag is changed, because the commands here do not
 * themselves compare serial numbers.
 */
#include "app/older_tag/tag_sequence.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/tag_link.h"
#include "app/reading/reading_texts.h"
#include "app/reading/service_dates.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

using enum TagCommand;

// One minute as a fraction of a day, the unit in which delays are counted.
constexpr double shortest_delay_days = 60.0 / seconds_per_day;
constexpr int slowest_period = 250;
constexpr int led_period_ms = 40;
constexpr int bleep_period_ms = 240;

// Without a set point the alarm's own delay is dropped as well, so an unset alarm cannot pass on a
// stray delay.
TagAlarm tag_alarm(const Alarm& alarm)
{
    return alarm.set_point ? TagAlarm{*alarm.set_point, alarm.delay} : TagAlarm{};
}

/// Calendar weeks begin on Sunday, so this counts the Sundays after `from`.
int weeks_between(QDate from, QDate to)
{
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0, so each date goes
    // back to the Sunday on or before it. Saturday to the next day thus counts as 1 week, while
    // Sunday to the following Saturday counts as 0.
    const auto sunday_of = [](QDate date) { return date.addDays(-(date.dayOfWeek() % 7)); };
    return static_cast<int>(sunday_of(from).daysTo(sunday_of(to)) / 7);
}

} // namespace

bool run_sequence(SequenceEnding& ending, const std::function<void()>& steps, const QString& failure_title)
{
    try {
        steps();
        return true;
    } catch (const SequenceEnd& end) {
        // SequenceEnd is not a std::exception, so it needs this handler of its own. It leaves
        // `raised` null, which is how the two kinds of ending are told apart.
        ending.panel_text = end.text;
    } catch (const Failure& failure) {
        // The copy keeps the type Failure and outlives the handler. This handler must stand before
        // the one for std::exception, which would otherwise take it and keep only its text.
        ending.raised = std::make_shared<const Failure>(failure);
        ending.failure_title = failure_title;
    } catch (const std::exception& failure) {
        ending.raised = std::make_shared<const std::runtime_error>(failure.what());
        ending.failure_title = failure_title;
    }
    ending.cut_short = true;
    return false;
}

QByteArray require(TagCommand command, const QByteArray& block, int failure_text, ExchangeReport& report)
{
    const TagAnswer answer = Send_Tag_Command(command, report, block);
    if (!answer)
        throw SequenceEnd{resource_text(failure_text)};
    return answer.data;
}

QString tag_key(const TAG_INFO& tag)
{
    return tag_passcode_key(tag.logger_type, tag.manufacturer_serial_no);
}

// Both serial number and logger type must match, and a tag that gives no identity is reported as
// silent and not as another tag.
void require_same_tag(const TAG_INFO& tag)
{
    const std::optional<TagIdentity> identity = tag_link().identity();
    if (!identity)
        throw SequenceEnd{resource_text(issue_text::no_response)};
    if (identity->serial_no != tag.manufacturer_serial_no || identity->logger_type != tag.logger_type)
        throw SequenceEnd{resource_text(issue_text::other_tag)};
}

void require_same_tag_awake(const TAG_INFO& tag, int tries, int silence_text, ExchangeReport& report)
{
    if (!wake_tag(tries, report))
        throw SequenceEnd{resource_text(silence_text)};
    require_same_tag(tag);
}

// The first byte of the answer decides: 0 means not issued. A failed command throws, so a silent
// tag is never taken for one that was not issued.
bool require_issued_state(ExchangeReport& report)
{
    const TagAnswer issued_state = Send_Tag_Command(PASSWORD_CHECK, report);
    if (!issued_state)
        throw SequenceEnd{"Password Check"};
    return issued_state.data.at(0) != 0;
}

// Sends at most twice: after a first refusal `passcode` becomes the factory one, and a second
// refusal then meets the comparison and returns. Failures other than a refusal return at once. The
// caller's variable is changed, so its later commands use the pass-code that was tried last.
TAG_COMMAND_STATUS send_with_passcode(TagCommand command, int& passcode, IssueProgress& progress,
                                      const QString& refused_line, const QString& retry_line)
{
    for (;;) {
        TagAnswer sent = Send_Tag_Command(command, progress.report(), number_block(passcode));
        if (sent || !passcode_was_refused(sent))
            return sent;
        progress.print(refused_line);
        if (passcode == factory_passcode())
            return sent;
        progress.print(retry_line);
        passcode = factory_passcode();
    }
}

TAG_COMMAND_STATUS send_with_passcode(TagCommand command, int& passcode, IssueProgress& progress)
{
    return send_with_passcode(command, passcode, progress, " Current PASSCODE in configuration window is incorrect.",
                              " Retry with default passcode.");
}

TagConfiguration tag_configuration(const Mission& mission)
{
    const Family& family = family_of(mission.logger_type);
    TagConfiguration configuration;
    configuration.sample_seconds =
        mission.sample_seconds == sampling_disabled ? seconds_per_day : mission.sample_seconds;
    // Read once, so that the delay below is measured from the very time that is written as the
    // issue time.
    configuration.issued = the_clock().now();
    configuration.high = tag_alarm(mission.high);
    configuration.low = tag_alarm(mission.low);
    configuration.manifest = mission.manifest;
    configuration.tag_number = mission.tag_number;
    // A start that is past or less than a minute away becomes one minute: 30 seconds ahead gives
    // 60 seconds.
    if (mission.delayed_start)
        configuration.delay_days = std::max(*mission.delayed_start - configuration.issued, shortest_delay_days);
    if (mission.logger_type != TYPE_VT451_V1) {
        // The LED period counts units of 40 ms, so 4 seconds give 4000 / 40 = 100 and 10 seconds
        // reach 250, the value also used for 0 seconds. A TYPE_VT451_V1 mission keeps the defaults
        // of both fields.
        configuration.log_size = family.custom_log_size ? mission.log_size : family.log_size;
        configuration.led_period =
            mission.led_seconds == 0 ? slowest_period : mission.led_seconds * 1000 / led_period_ms;
    }
    // Units of 240 ms, rounded down: 1 second gives 1000 / 240 = 4.
    configuration.bleep_period = family.bleeper ? mission.bleep_seconds * 1000 / bleep_period_ms : slowest_period;
    return configuration;
}

void require_fits_vt450(const Mission& mission)
{
    // The encoded block is dropped, as only the exception matters here. configure_vt450 encodes
    // again, with its own issue time.
    encode_short_config(tag_configuration(mission));
}

void configure_vt450(const Mission& mission, IssueProgress& progress)
{
    const TagConfiguration configuration = tag_configuration(mission);
    progress.step(2, resource_text(issue_text::setting_sample_rate));
    progress.step(2, resource_text(issue_text::setting_issue_time));
    if (configuration.high.delay != 0 || configuration.low.delay != 0)
        progress.step(2, resource_text(issue_text::setting_alarms));
    // One block carries the sample rate, issue time and alarms announced above. The tag number
    // goes in a command of its own, so if that fails the configuration has already been written.
    require(SET_CONFIG_DATA, encode_short_config(configuration), issue_text::configuration_not_set, progress.report());
    progress.print(resource_text(issue_text::configuration_set));

    require(SET_CUSTOMER_TAG_NUMBER, number_block(mission.tag_number), issue_text::tag_number_not_set,
            progress.report());
    progress.step(2, resource_text(issue_text::setting_tag_number));
}

void check_battery_age(const TAG_INFO& tag, int most_weeks, const QString& passed_line, int warning_text,
                       IssueProgress& progress)
{
    constexpr double weeks_per_year = 52;
    // Exactly `most_weeks` still passes. The age is printed in years of 52 weeks, so 130 weeks
    // read as 2.5.
    const int weeks = weeks_between(date_of(tag.date_of_manufacture), date_of(the_clock().now()));
    if (weeks > most_weeks) {
        progress.print(resource_text(reading_text::battery_age_is) + fixed_text(weeks / weeks_per_year, 1) +
                       resource_text(reading_text::years_old));
        progress.tell(resource_text(warning_text), Notice::Warning);
    } else {
        progress.print(passed_line);
    }
    progress.advance(4);
}

std::optional<int> days_until_tag_calibration(const TAG_INFO& tag)
{
    const DayNumber calibrated = tag.date_of_calibration;
    // A date of 0 means that none is held, and must not reach date_of, which would turn it into a
    // real date.
    return calibrated == 0 ? std::nullopt : days_until_calibration(date_of(calibrated));
}

void insist_on_calibration(int text, IssueProgress& progress)
{
    progress.tell(resource_text(text), Notice::Information);
    progress.tell(resource_text(text), Notice::Information);
}

void print_calibration_line(std::optional<int> days, IssueProgress& progress)
{
    // Tests whether there is a number, not its value, so 0 days is still printed as a count.
    progress.step(4, days ? resource_text(issue_text::calibration_line) + " " + QString::number(*days) +
                                resource_text(issue_text::days)
                          : resource_text(issue_text::calibration_unchecked));
}

} // namespace zento
