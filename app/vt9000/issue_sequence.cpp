/*
 * Walks a logger through one issue as a fixed table of steps: first reads, then the stop, the
 * owner and pass-code, the settings, and the start or nap, with a last read to confirm the state.
 * Each step returns a status, and the first failing one ends the walk. The steps share the
 * pass-code, the firmware reference and the last state record, so their order matters: the owner
 * step needs the reference and state read before it, and the start uses the pass-code settled
 * there. A standard exception from a step is caught in the entry function and handed back in the
 * outcome.
 */
#include "app/vt9000/issue_sequence.h"

#include "app/core/texts.h"
#include "app/vt9000/first_issue.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <array>

namespace zento {
namespace {

using namespace vt9000;

// Pauses before the next command, in this order: after an accepted stop, after a settings write,
// after the battery date step, and after a change of state.
constexpr auto time_to_stop = 1300ms;
constexpr auto time_to_store = 10ms;
constexpr auto time_to_settle = 500ms;
constexpr auto time_to_change_state = 150ms;

/// The logger takes a second of its own to start.
int start_delay(const std::optional<DayNumber>& start)
{
    if (!start)
        return 0;
    // A start 61 seconds ahead is sent as 60. One already past would come out negative and is held
    // at 0, the same as no start time at all.
    return std::max(0, round_to_int(static_cast<double>(seconds_between(the_clock().now(), *start) - 1)));
}

class Sequence {
public:
    // A pass-code kept for this serial number wins over the configuration's. All four arguments
    // are held by reference and must outlive the sequence.
    Sequence(const Vt9000Issue& issue, ctlVT9000& control, FirstIssueQuestions& questions, QStringList& warnings)
        : issue_(issue), serial_(issue.serial), control_(control), questions_(questions), warnings_(warnings),
          passcode_(kept_logger_passcode(issue.serial).value_or(issue.passcode))
    {
    }

    DeviceStatus run(const std::function<void(int)>& progress)
    {
        struct Step {
            DeviceStatus (Sequence::*send)();
            Clock::Duration pause_after{};
        };
        static constexpr std::array steps{
            Step{&Sequence::read_clock},
            Step{&Sequence::read_firmware_reference},
            Step{&Sequence::stop_logging},
            Step{&Sequence::check_stopped},
            Step{&Sequence::settle_owner_and_passcode},
            Step{&Sequence::Send_VT9000_Channel_Setup, time_to_store},
            Step{&Sequence::Send_VT9000_Log_Parameters, time_to_store},
            Step{&Sequence::Send_VT9000_User_Calibration, time_to_store},
            Step{&Sequence::send_user_manifest, time_to_store},
            Step{&Sequence::send_battery_date, time_to_settle},
            Step{&Sequence::start_or_nap},
            Step{&Sequence::check_final_state},
        };

        int done = 0;
        for (const Step& step : steps) {
            // A failed step returns before its pause and its progress report, so the percentage
            // stays at the last step completed.
            if (DeviceStatus status = (this->*step.send)(); !status)
                return status;
            if (step.pause_after > 0ms)
                the_clock().pause(step.pause_after);
            // Multiplied before the integer division: with twelve steps the first reports 100 / 12
            // = 8, the fifth 500 / 12 = 41 and the last exactly 100.
            progress(100 * ++done / static_cast<int>(steps.size()));
        }
        return DeviceStatus::success();
    }

private:
    DeviceStatus read_clock()
    {
        // The time read is dropped and only the status counts, so a logger that fails to answer
        // ends the issue here, before it is told to stop.
        int seconds = 0;
        return control_.Command_READ_RTC(serial_, seconds);
    }

    DeviceStatus read_firmware_reference() { return control_.getFirmwareReferenceCode(serial_, reference_); }

    /// Sends `command` with the logger's pass-code. A logger issued elsewhere since may refuse the one kept for it
    /// here and take the configuration's, which is then the one kept.
    template <typename Command>
    DeviceStatus with_passcode(Command command)
    {
        DeviceStatus status = command(passcode_);
        // A second try is worth making only for a refused pass-code, and only if the
        // configuration's differs from the one just refused.
        if (status.code != VT9000_INCORRECT_PASSWORD || passcode_ == issue_.passcode)
            return status;
        status = command(issue_.passcode);
        if (status) {
            passcode_ = issue_.passcode;
            keep_logger_passcode(serial_, passcode_);
        }
        return status;
    }

    DeviceStatus stop_logging()
    {
        DeviceStatus status =
            with_passcode([this](int passcode) { return control_.Command_STOP_LOGGING(serial_, passcode); });
        if (status)
            the_clock().pause(time_to_stop);
        // A logger that was not logging refuses the stop as out of sequence, which is as good as
        // stopped. `check_stopped` then reads the state to make sure.
        const bool was_not_logging = status.code == VT9000_COMMAND_SEQUENCE_ERROR;
        return was_not_logging ? DeviceStatus::success() : status;
    }

    DeviceStatus check_stopped()
    {
        // Also leaves in `log_` the state that the next step uses to tell an unused logger from
        // one issued before.
        if (DeviceStatus status = control_.Command_READ_THIS_LOG_INFO(serial_, log_); !status)
            return status;
        if (log_.System_State != sLOGGING)
            return DeviceStatus::success();
        warnings_ << message_text("STOP_FAILED");
        return DeviceStatus::fault(FT_OTHER_ERROR, "the logger is still logging after it was stopped");
    }

    DeviceStatus settle_owner_and_passcode()
    {
        // Older firmware has no state for a new logger, and naps instead.
        const VT9000_SYSTEM_STATES unused = firmware_revision(reference_) >= first_mk2_revision ? sNEW : sNAP;
        // A logger already in use is asked nothing: it keeps its owner and `passcode_`, and 0 is
        // recorded as the choice.
        if (log_.System_State != unused) {
            record_chosen_passcode(0);
            return DeviceStatus::success();
        }
        QString owner = questions_.owner_name();
        // The status is held back until the pass-code has been settled and recorded, so a failed
        // owner text still ends the issue, but only after that. Failing to keep the pass-code is a
        // warning and does not end it.
        DeviceStatus status = control_.Command_SET_OWNER_MANIFEST_TEXT(serial_, owner);
        // A new logger takes the pass-code that it is started with; one kept from an earlier life is forgotten.
        passcode_ = issue_.prompt_for_passcode ? questions_.passcode(issue_.passcode) : issue_.passcode;
        record_chosen_passcode(passcode_);
        if (!keep_logger_passcode(serial_, passcode_))
            warnings_ << passcode_not_kept_text();
        return status;
    }

    DeviceStatus Send_VT9000_Channel_Setup()
    {
        CHANNEL_SETUP setup = issue_.setup;
        return control_.Command_SET_CHANNEL_SETUP(serial_, setup);
    }

    DeviceStatus Send_VT9000_Log_Parameters()
    {
        LOG_PARAMETERS_MK2 parameters = issue_.parameters;
        // Worked out at the moment of sending, so that the time spent on the questions and earlier
        // steps is not added to the delay.
        parameters.DELAYED_START = start_delay(issue_.delayed_start);
        return control_.Command_SET_LOG_PARAMETERS(serial_, parameters);
    }

    DeviceStatus Send_VT9000_User_Calibration() { return control_.Command_SET_USER_CAL(serial_, issue_.calibration); }

    DeviceStatus send_user_manifest()
    {
        QString manifest = issue_.user_manifest;
        return control_.Command_SET_USER_MANIFEST_TEXT(serial_, manifest);
    }

    DeviceStatus send_battery_date()
    {
        // Without a new date nothing is sent and the step succeeds; its pause in the table is
        // still taken.
        return issue_.new_battery_date ? control_.command_SET_BATTERY_DATE(serial_, *issue_.new_battery_date)
                                       : DeviceStatus::success();
    }

    DeviceStatus start_or_nap()
    {
        // Only a start needs the pass-code. The clock is read inside the lambda, so a second try
        // with the other pass-code sends a fresh time.
        DeviceStatus status =
            issue_.logging_disabled ? control_.command_CHANGE_MODE(serial_, sNAP) : with_passcode([this](int passcode) {
                return control_.Command_START_LOGGING(serial_, the_clock().now(), passcode);
            });
        if (status || !issue_.logging_disabled)
            the_clock().pause(time_to_change_state);
        return status;
    }

    DeviceStatus check_final_state()
    {
        if (DeviceStatus status = control_.Command_READ_THIS_LOG_INFO(serial_, log_); !status)
            return status;
        // An accepted command is not proof enough: the state just read must be the one asked for,
        // napping or logging.
        if (log_.System_State == (issue_.logging_disabled ? sNAP : sLOGGING))
            return DeviceStatus::success();
        return DeviceStatus::fault(FT_OTHER_ERROR,
                                   QString("the logger is in state %1 after its issue").arg(int{log_.System_State}));
    }

    const Vt9000Issue& issue_;
    // Refers into `issue_`, not to a copy.
    const QString& serial_;
    ctlVT9000& control_;
    FirstIssueQuestions& questions_;
    QStringList& warnings_;
    int passcode_; ///< The logger's own, once it has one; else the configuration's.
    QString reference_;
    THIS_LOG log_;
};

} // namespace

Vt9000IssueOutcome Issue_VT9000_Logger(const Vt9000Issue& issue, ctlVT9000& control, FirstIssueQuestions& questions,
                                       const std::function<void(int)>& progress)
{
    Vt9000IssueOutcome outcome;
    try {
        // Warnings go straight into the outcome, so those gathered before an exception are not
        // lost with the sequence.
        outcome.status = Sequence(issue, control, questions, outcome.warnings).run(progress);
    } catch (const std::exception&) {
        outcome.status = DeviceStatus::fault(FT_OTHER_ERROR);
        outcome.failure = std::current_exception();
    }
    return outcome;
}

} // namespace zento
