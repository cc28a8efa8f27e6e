/*
 * Lets the user choose how a Mk3 tag starts, and writes the choice into a mission. The two radio
 * buttons and the three trigger boxes are kept in step by signals: choosing a method sets the
 * boxes, and unticking the last box goes back to an immediate start. tick() is to be called
 * regularly, because a delayed start that was far enough ahead when it was chosen draws nearer
 * while the window is open.
 */
#include "app/mk3/windows/mk3_start_page.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/delayed_start_box.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "app/mk3/windows/mk3_alarm_page.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zento {
namespace {

constexpr int longest_level = 16;

QGroupBox* titled_frame(const char* name, const char* title_key, QLayout* contents)
{
    auto* frame = named<QGroupBox>(name, mk3_form_text(title_key));
    frame->setLayout(contents);
    return frame;
}

// Text that is not a number counts as 0 on the displayed scale, before the conversion. With
// Fahrenheit on show that is about -17.8 °C, not 0 °C.
float level_of(const QLineEdit& box)
{
    return from_display_temperature(float(parse_number(box.text()).value_or(0)));
}

} // namespace

// The members are made in the order of their declaration, so chkDelayed_Start exists by the time
// DelayedStartBox puts it in its row.
Mk3StartPage::Mk3StartPage(const Mission& mission, FieldChecks& checks, std::function<int()> sample_seconds)
    : has_triggers_(mission.logger_type == TYPE_VT451_MK3), sample_seconds_(std::move(sample_seconds)),
      immediate_(named<QRadioButton>("optImmediate_Start", mk3_form_text("IMMEDIATE_START"))),
      triggered_(named<QRadioButton>("optTrigger_Start", mk3_form_text("EVENT_START"))),
      chkMagnetic_Start(named<QCheckBox>("chkMagnetic_Start", mk3_form_text("ENABLE"))),
      chkLevel_Start(named<QCheckBox>("chkLevel_Start", mk3_form_text("ENABLE"))),
      chkDelayed_Start(named<QCheckBox>("chkDelayed_Start", resource_text(issue_caption::enable_start))),
      txtLevelStartHigh(number_box("txtLevelStartHigh", longest_level)),
      txtLevelStartLow(number_box("txtLevelStartLow", longest_level)),
      fraDelay_Logger_Start(
          new DelayedStartBox(mk3_form_text("DELAYED_START"), mission.logger_type, row_of({chkDelayed_Start}))),
      triggers_(new QWidget)
{
    auto* grid = new QGridLayout(triggers_);
    grid->setContentsMargins({});
    grid->addWidget(titled_frame("fraMagnetic_Start", "MAGNETIC_START", row_of({chkMagnetic_Start})), 0, 0);
    grid->addWidget(level_box(mission, checks), 1, 0);
    grid->addWidget(fraDelay_Logger_Start, 0, 1, 2, 1);

    // The window keeps its size whether or not the triggers are on show.
    QSizePolicy policy = triggers_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    triggers_->setSizePolicy(policy);

    auto* column = new QVBoxLayout(this);
    column->addLayout(row_of({immediate_, triggered_}));
    column->addWidget(triggers_);
    column->addStretch();

    // Only a magnetic or level start of the last mission selects the triggered method. A delayed
    // start is not carried over, since its time belongs to that mission.
    const bool trigger = mission.magnetic_start || mission.level_start;
    (trigger ? triggered_ : immediate_)->setChecked(true);
    chkMagnetic_Start->setChecked(mission.magnetic_start);
    chkLevel_Start->setChecked(mission.level_start);
    show_triggers(trigger);

    // Connected only after the last mission's choices are in place. Otherwise choose_method()
    // would run during the set-up and untick its level start.
    connect(triggered_, &QRadioButton::toggled, this, &Mk3StartPage::choose_method);
    connect(chkDelayed_Start, &QCheckBox::toggled, fraDelay_Logger_Start, &DelayedStartBox::set_delayed);
    // Uses clicked, which only the user causes, so the setChecked(false) in
    // check_level_against_delay() does not call that method again.
    connect(chkLevel_Start, &QCheckBox::clicked, this, &Mk3StartPage::check_level_against_delay);
    for (const QCheckBox* box : {chkMagnetic_Start, chkLevel_Start, chkDelayed_Start})
        connect(box, &QCheckBox::toggled, this, &Mk3StartPage::trigger_toggled);
}

QWidget* Mk3StartPage::level_box(const Mission& mission, FieldChecks& checks)
{
    auto* form = new QFormLayout;
    form->addRow(chkLevel_Start);
    const auto add_level = [&](const char* title_key, QLineEdit* box, float celsius) {
        // Shown to one decimal on the displayed scale, with a half going to the even digit: 21.25
        // becomes 21.2.
        box->setText(single_text(float(round_half_even(to_display_temperature(celsius), 1))));
        filter_mk3_temperature(*box);
        // The pointer is captured by value because the check runs long after add_level has
        // returned.
        checks.add(*box, [box] { return check_mk3_temperature(*box); });
        form->addRow(mk3_form_text(title_key), row_of({box, new QLabel(Get_Temperature_Unit_Text())}));
    };
    add_level("LEVEL_HIGH", txtLevelStartHigh, mission.level_high);
    add_level("LEVEL_LOW", txtLevelStartLow, mission.level_low);
    return titled_frame("fraLevelStart", "LEVEL_START", form);
}

bool Mk3StartPage::trigger_start() const
{
    return triggered_->isChecked();
}

void Mk3StartPage::choose_method(bool trigger)
{
    // A tag without triggers is put straight back to the immediate start. That switches triggered_
    // off again, which calls this method a second time with false.
    if (trigger && !has_triggers_)
        return immediate_->setChecked(true);
    // A triggered start begins with the magnet alone, so there is at least one trigger from the
    // outset, and trigger_toggled() keeps it that way.
    chkMagnetic_Start->setChecked(trigger);
    chkLevel_Start->setChecked(false);
    chkDelayed_Start->setChecked(false);
    show_triggers(trigger);
}

void Mk3StartPage::show_triggers(bool shown)
{
    triggers_->setEnabled(shown);
    triggers_->setVisible(shown);
}

// With no trigger left, the tag could not start by one. Checking immediate_ switches triggered_
// off, and choose_method(false) then hides the boxes.
void Mk3StartPage::trigger_toggled()
{
    if (!chkMagnetic_Start->isChecked() && !chkLevel_Start->isChecked() && !chkDelayed_Start->isChecked())
        immediate_->setChecked(true);
}

// The tag looks at its levels once per interval, so a shorter delay would always start it first.
void Mk3StartPage::check_level_against_delay()
{
    // At a rate of 600 seconds, a start 300 seconds away unticks the level start, while one 900
    // seconds away leaves both in force.
    const std::optional<DayNumber> start = fraDelay_Logger_Start->start();
    if (!chkLevel_Start->isChecked() || !start || seconds_between(the_clock().now(), *start) >= sample_seconds_())
        return;
    // Unticked before the warning, so a tick that comes while the box is open finds nothing more
    // to warn of.
    chkLevel_Start->setChecked(false);
    show_warning(message_text("RATE_ABOVE_DELAY"));
}

void Mk3StartPage::tick()
{
    fraDelay_Logger_Start->show_time_now();
    // The start only ever moves later. At 12:00 a start at 12:05 becomes 12:10, and one at 13:00
    // stays.
    if (const std::optional<DayNumber> start = fraDelay_Logger_Start->start())
        fraDelay_Logger_Start->set_start(std::max(*start, default_delayed_start()));
    // Repeated on each tick because the time left shrinks: a start at 13:00 suits a 30-minute rate
    // at 12:20 but no longer at 12:31.
    check_level_against_delay();
}

bool Mk3StartPage::check()
{
    if (!fraDelay_Logger_Start->check())
        return false;
    for (QLineEdit* box : {txtLevelStartHigh, txtLevelStartLow}) {
        // Both levels must be numbers for any triggered start, even with the level start unticked,
        // because add_to() writes them regardless. An immediate start lets them pass.
        if (trigger_start() && !check_is_number(*box)) {
            reveal(*box);
            return false;
        }
    }
    return true;
}

// An immediate start needs no case of its own, since choose_method() has already unticked the
// trigger boxes.
void Mk3StartPage::add_to(Mission& mission) const
{
    mission.magnetic_start = chkMagnetic_Start->isChecked();
    mission.level_start = chkLevel_Start->isChecked();
    mission.delayed_start = fraDelay_Logger_Start->start();
    mission.level_high = level_of(*txtLevelStartHigh);
    mission.level_low = level_of(*txtLevelStartLow);
}

} // namespace zento
