#include "app/vt9000/windows/config/start_box.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/windows/named_widget.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/mission_timing.h"
#include "controls/channel_setup/entry_box.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QFormLayout>

namespace zento::vt9000_config {
namespace {

using channel_setup::EntryBox;

constexpr int shortest_delay = seconds_per_minute;
constexpr int offered_delay = 10 * seconds_per_minute;
constexpr int blanks_before_time = 2;

} // namespace

StartBox::StartBox()
    : QGroupBox(config_text("GROUP_START")),
      chkEnable_Delayed_Start(named<QCheckBox>("chkEnable_Delayed_Start", config_text("lblDelayedStartTitle"))),
      txtDelayedStart(named<EntryBox>("txtDelayedStart", EntryBox::Keys::All)),
      chkMagneticStart(named<QCheckBox>("chkMagneticStart", config_text("lblMagneticStartTitle"))),
      chkDigitalStart(named<QCheckBox>("chkDigitalStart", config_text("lblDigitalStartTitle")))
{
    auto* form = new QFormLayout(this);
    form->addRow(chkEnable_Delayed_Start, txtDelayedStart);
    form->addRow(chkMagneticStart);
    form->addRow(chkDigitalStart);
    txtDelayedStart->setEnabled(false);
    offer_start_time();

    connect(chkEnable_Delayed_Start, &QCheckBox::toggled, this, &StartBox::on_delayed_start_changed);
    connect(chkMagneticStart, &QCheckBox::toggled, this, &StartBox::on_signal_start_changed);
    connect(chkDigitalStart, &QCheckBox::toggled, this, &StartBox::on_signal_start_changed);
    // Queued, because a message in the middle of a click would leave the clicked button held down.
}

void StartBox::fill(const VT9000_Class& logger)
{
    const VT9000_Log_Params_Class& log = logger.Log_Params;
    chkDigitalStart->setChecked(log.Digital_Start);
    chkMagneticStart->setChecked(log.Magnetic_Start);
    if (!waits_for_delayed_start(vt9000::VT9000_SYSTEM_STATES(log.System_State), log.Start_Time_Stamp,
                                 the_clock().now()))
        return;

    // The time that was chosen, which the issue sent less the second that the logger takes to start.
    const DayNumber chosen =
        log.Issued_Time_Stamp > 0 ? add_seconds(log.Issued_Time_Stamp, log.Delayed_Start + 1) : log.Start_Time_Stamp;
    // Ticked first, which would otherwise offer a start of its own in place of one that comes within a minute.
    chkEnable_Delayed_Start->setChecked(true);
    txtDelayedStart->setText(spaced_date_text(chosen, blanks_before_time));
}

bool StartBox::read(Vt9000Issue& issue)
{
    issue.parameters.MAGNETIC_START = chkMagneticStart->isChecked();
    issue.parameters.DIGITAL_START = chkDigitalStart->isChecked();
    if (!chkEnable_Delayed_Start->isChecked())
        return true;

    // A start that has passed meanwhile would start the logger at once.
    if (const char* problem = start_time_problem()) {
        refuse_start_time(problem);
        return false;
    }
    issue.delayed_start = parse_local_date(txtDelayedStart->text());
    return true;
}

void StartBox::describe(MissionTiming& timing, bool channel_triggers) const
{
    using Start = MissionTiming::Start;
    if (!chkEnable_Delayed_Start->isChecked()) {
        timing.start = channel_triggers || waits_for_signal() ? Start::Triggered : Start::AtOnce;
        return;
    }
    const std::optional<DayNumber> start = parse_local_date(txtDelayedStart->text());
    timing.start = start ? Start::Delayed : Start::Unknown;
    timing.delayed_start = start.value_or(0);
}

bool StartBox::waits_for_signal() const
{
    return chkMagneticStart->isChecked() || chkDigitalStart->isChecked();
}

void StartBox::on_signal_start_changed()
{
    if (waits_for_signal())
        chkEnable_Delayed_Start->setChecked(false);
    chkEnable_Delayed_Start->setEnabled(!waits_for_signal());
}

void StartBox::on_delayed_start_changed(bool delayed)
{
    chkMagneticStart->setEnabled(!delayed);
    chkDigitalStart->setEnabled(!delayed);
    txtDelayedStart->setEnabled(delayed);
    if (delayed && start_time_problem())
        offer_start_time();
    emit delayed_start_changed(delayed);
}

/// The key of the message; null when the time will do.
const char* StartBox::start_time_problem() const
{
    const std::optional<DayNumber> start = parse_local_date(txtDelayedStart->text());
    if (!start)
        return "InvalidDate";
    return seconds_between(the_clock().now(), *start) < shortest_delay ? "DelayStarttoShort" : nullptr;
}

void StartBox::offer_start_time()
{
    txtDelayedStart->setText(spaced_date_text(add_seconds(the_clock().now(), offered_delay), blanks_before_time));
}

// Checked when the logger is issued, not when the box is left: a message then would take the keys meant for the next
// field. What the user typed stays, to be put right.
void StartBox::refuse_start_time(const char* problem)
{
    show_warning(config_text(problem));
    txtDelayedStart->setFocus();
    txtDelayedStart->selectAll();
}

} // namespace zento::vt9000_config
