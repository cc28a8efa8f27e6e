/*
 * Programs a mission into the Mk3 tag on the reader and starts it. The mission is converted to the
 * tag's records before any command is sent; then the tag is found, checked, stopped, configured,
 * given its texts and started, in that order. A step that fails throws, which ends the sequence
 * wherever it stands, and the entry function turns the exception into a result. Stopping and
 * starting look up the pass-code under the same key, made from the tag's type and serial number.
 */
#include "app/mk3/issue_mk3.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/mk3_rules.h"
#include "app/reading/service_dates.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zento {
namespace {

constexpr int tries = 3;
constexpr auto pause_between_probes = 100ms;
constexpr auto command_pause = 10ms;
constexpr int other_failure = 18;
constexpr int owner_manifest_length = 64;
constexpr int progress_step = 14;

constexpr float default_high = 60;
constexpr float default_low = -30;
constexpr int vt450_fastest = 60;
constexpr int vt450_slowest = 15300;
constexpr int vt451_fastest = 30;

/// Ends the sequence from any depth.
class IssueFailure : public Failure {
public:
    // Carries the control's code and a text into the result's status. A plain Failure is handled
    // apart, as a notice with code 18.
    IssueFailure(int code, const QString& text) : Failure(code, "Issue", text) {}
};

// Without a text, the message shown later is the control's own wording for the code.
void require(const DeviceStatus& status, const QString& text = {})
{
    if (!status)
        throw IssueFailure(status.code, text);
}

float set_point(float celsius)
{
    // NaN and infinity are refused here. The exception is deliberately not an IssueFailure, so its
    // text reaches the user as a warning notice.
    if (!std::isfinite(celsius))
        throw Failure(other_failure, "Issue", "Overflow");
    return float(round_half_even(celsius, 1));
}

// Out-of-range values are pulled to the nearest limit instead of refused: a VT450 asked for 10 s
// samples every 60 s, and one asked for 20000 s every 15300 s. A VT451 accepts 30 s to one day.
// Its LED rate goes from seconds to tenths, so 10 becomes 100.
mk3::TAG_CONFIG tag_config(const Mission& mission)
{
    mk3::TAG_CONFIG config;
    config.high_alarm_setpoint = set_point(mission.high.set_point.value_or(default_high));
    config.low_alarm_setpoint = set_point(mission.low.set_point.value_or(default_low));
    config.high_alarm_period = std::uint8_t(mission.high.delay);
    config.low_alarm_period = std::uint8_t(mission.low.delay);
    config.Tag_Number = mission.tag_number;
    if (mission.logger_type == TYPE_VT450_MK3) {
        config.sample_period = std::clamp(mission.sample_seconds, vt450_fastest, vt450_slowest);
        config.LED_flash_rate = 0;
        config.log_size = mk3::vt450_log_size;
    } else {
        config.sample_period = std::clamp(mission.sample_seconds, vt451_fastest, seconds_per_day);
        config.LED_flash_rate = mission.led_seconds * 10;
        config.log_size = std::clamp(mission.log_size, mk3::smallest_log_size, mk3::largest_log_size);
    }
    return config;
}

/// Without its times, which are those of the moment at which it is sent.
mk3::TAG_START start_conditions(const Mission& mission)
{
    mk3::TAG_START start;
    start.magnetic_start = mission.magnetic_start;
    start.level_start = mission.level_start;
    // A tag that starts at once keeps the record's default levels, and the mission's levels are
    // then not even checked for being finite.
    if (mission.magnetic_start || mission.level_start || mission.delayed_start) {
        start.high_level_setpoint = set_point(mission.level_high);
        start.low_level_setpoint = set_point(mission.level_low);
    }
    return start;
}

/// How the tag was left.
IssueNotice announcement(mk3::VT45x_Mk3_SYSTEM_STATES state)
{
    const QString issued = language_text("VT9000_ISSUE_FORM", "LoggerIssued");
    if (state == mk3::LSS_LOGGING)
        return {issued, Notice::Information};
    if (state == mk3::LSS_TRIGGER)
        return {issued + "\n" + language_text("READ_TAG", "WAITING_FOR_TRIGGER"), Notice::Information};
    // Covers every other state, including the sleep that `run` passes for a mission with sampling
    // disabled.
    return {language_text("READ_BUTTON", "LOGGER_DISABLE"), Notice::Information};
}

// Serves one issue. It keeps references to the mission, the tag and the progress, which must
// outlive it.
class Sequence {
public:
    /// Converts the whole mission, so that nothing in it can fail once the tag has been stopped.
    Sequence(const Mission& mission, const VT45xMk3TagClass& tag, IssueProgress& progress)
        : mission_(mission), tag_(tag), progress_(progress), config_(tag_config(mission)),
          start_(start_conditions(mission))
    {
    }

    /// Nothing to tell when the user gave no pass-code, as they have been told.
    std::optional<IssueNotice> run()
    {
        find_tag();
        check_identity();

        mk3::TAG_SYSTEM system;
        mk3::TAG_RUNTIME_DATA runtime;
        require(control_.Command_Read_System_Data(system), "Communication Error");
        require(control_.Command_Read_Runtime_Data(runtime), "Communication Error");
        // Checked before stopping, so a tag refused for its clock keeps the log that it is
        // running.
        if (system.RTC_secs < issue_refuses_below_clock_seconds)
            throw IssueFailure(other_failure, clock_fault_text());

        stop_logging(system.system_state);
        // Such a mission is complete once the log has stopped; the prepared configuration is never
        // sent.
        if (mission_.sample_seconds == sampling_disabled)
            return announcement(mk3::LSS_SLEEP);
        // A tag with a pass-code has been through its first issue, so neither pass-code nor owner
        // is asked for again. If the user gives none on a first issue, the sequence ends with the
        // tag already stopped.
        if (runtime.passcode_set)
            report(issue_text::passcode_already_set);
        else if (!prepare_first_issue())
            return std::nullopt;

        require(control_.Command_Set_Config(config_), "Communication Error [set CONFIG]");
        // One command has set all three; these reports only move the progress on.
        for (const int text :
             {issue_text::setting_sample_rate, issue_text::setting_log_size, issue_text::setting_alarms})
            report(text);
        write_user_manifest();
        return announcement(start_logging());
    }

private:
    // A full issue reports six times on either path, 6 × 14 = 84, and `complete` does the rest.
    void report(int text) { progress_.step(progress_step, resource_text(text)); }

    static void find_tag()
    {
        // Makes three probes with 100 ms after each, then gives up with NO_REPLY.
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (Open_Mk3_Port_And_Identify())
                return;
            the_clock().pause(pause_between_probes);
        }
        throw IssueFailure(mk3::NO_REPLY, "No device found");
    }

    // Both the type and the serial number must match the tag that the mission was prepared for. A
    // serial number that is not a number converts to 0.
    void check_identity()
    {
        mk3::TAG_FACTORY factory;
        require(control_.Command_Read_Factory(factory));
        if (factory.Device_Type != (tag_.logger_type == TYPE_VT450_MK3 ? mk3::VT450 : mk3::VT451))
            throw IssueFailure(0, "Device does match configuration template");
        if (factory.Serial != tag_.Serial_No.toInt())
            throw IssueFailure(0, "Serial Number does match configuration template");
    }

    void stop_logging(mk3::VT45x_Mk3_SYSTEM_STATES state)
    {
        if (state == mk3::LSS_SLEEP)
            return report(issue_text::not_logging);
        // Starts as a fault so that the loop is entered; the first success ends it, and after
        // three failures the last fault is thrown.
        DeviceStatus result = DeviceStatus::fault(mk3::NO_REPLY);
        for (int attempt = 0; attempt < tries && !result; ++attempt) {
            the_clock().pause(command_pause);
            result = control_.Command_Stop_Logging(issuing_passcode(key_));
            the_clock().pause(command_pause);
        }
        require(result);
        report(issue_text::log_stopped);
    }

    /// False when the user gave no pass-code.
    bool prepare_first_issue()
    {
        if (Software_Settings.prompt_for_passcode)
            progress_.print(resource_text(issue_text::passcode_requested));
        if (!progress_.choose_first_passcode(tag_.logger_type, key_))
            return false;
        QString owner =
            progress_.wants_owner_manifest() ? progress_.ask_owner_manifest(owner_manifest_length) : QString();

        // The questions can take long, and what follows is written once and for good.
        check_identity();
        // Sent even when no owner text was wanted, and then empty.
        require(control_.Command_Set_Owner(owner), "Communication Error");
        report(issue_text::owner_manifest_set);
        return true;
    }

    void write_user_manifest()
    {
        const auto write = [this](const QString& text, std::uint8_t line) {
            bool long_read = false;
            require(control_.Command_Set_User_Manifest(text, line, long_read),
                    "Communication Error [set Manifest Text]");
        };
        const auto line = [this](int number) {
            // Each line is trimmed, then padded or cut to the exact length, so the second one
            // starts at a fixed place in a block. A missing line becomes blanks.
            return mission_.manifest.value(number).trimmed().leftJustified(mk3::manifest_line_length, ' ', true);
        };
        // Firmware with a block manifest takes both lines in one command; the other firmware takes
        // one command for each.
        if (mk3::has_block_manifest(tag_.Firmware))
            return write(line(0) + line(1), 0);
        write(line(0), 0);
        write(line(1), 1);
    }

    mk3::VT45x_Mk3_SYSTEM_STATES start_logging()
    {
        const QString failure = "Communication Error [Start]";
        // Taken just before the command, so that the start time and the delay count from the same
        // moment.
        start_.start_time = the_clock().now();
        const std::int64_t delay = seconds_between(start_.start_time, mission_.delayed_start.value_or(0));
        // A start 5 minutes ahead gives 300; a past one, or none, gives 0. The limit is applied in
        // 64 bits because 25000 days are 2,160,000,000 seconds, too many for 32.
        start_.delayed_start_period = std::int32_t(std::max<std::int64_t>(delay, 0));
        const int passcode = issuing_passcode(key_);
        require(control_.Command_Start_Logging_with_data(start_, passcode), failure);
        // Kept only after the tag has accepted the start with it.
        keep_tag_passcode(key_, passcode, progress_);
        report(issue_text::setting_issue_time);
        the_clock().pause(command_pause);

        mk3::TAG_SYSTEM system;
        // The state is read back because the tag may be logging or still waiting for its trigger,
        // and the announcement depends on which.
        require(control_.Command_Read_System_Data(system), failure);
        progress_.complete();
        return system.system_state;
    }

    const Mission& mission_;
    const VT45xMk3TagClass& tag_;
    // Initialised from `tag_`, so it must stay declared after it.
    const QString key_ = tag_passcode_key(tag_.logger_type, tag_.Serial_No);
    IssueProgress& progress_;
    mk3::VT45xMk3Tag& control_ = mk3_control();
    mk3::TAG_CONFIG config_;
    mk3::TAG_START start_;
};

} // namespace

QString Mk3IssueResult::message() const
{
    if (status)
        return {};
    // A reason alone, such as "Parameter Error" for a tag that has been taken away, does not say what became of the
    // issue.
    const QString& text = status.error_text;
    // Trimming removes the blank lines left over when either part is empty.
    const QString reason =
        text.isEmpty() ? mk3::VT45xMk3Tag::Get_Error_String(status.code) : Mk3_Error_Text(status.code) + "\n\n" + text;
    return (resource_text(issue_text::issue_failed) + "\n\n" + reason.trimmed()).trimmed();
}

Mk3IssueResult Issue_Mk3_Tag(const Mission& mission, const VT45xMk3TagClass& tag, IssueProgress& progress)
{
    // Outside the try block, so the session lasts until a result has been made, on failure too.
    const Mk3Session session;
    try {
        Mk3IssueResult result;
        // Conversion happens in the constructor, inside the try block, so an unusable set point is
        // caught here before the tag is touched.
        if (const std::optional<IssueNotice> left = Sequence(mission, tag, progress).run())
            result.notices.push_back(*left);
        return result;
    } catch (const IssueFailure& failure) {
        return {DeviceStatus::failure(failure.description(), failure.number())};
    } catch (const Failure& failure) {
        // The description becomes a notice, and the status keeps only the code, so the text is not
        // told twice.
        return {DeviceStatus::failure({}, other_failure), {{failure.description(), Notice::Warning}}};
    }
}

} // namespace zento
