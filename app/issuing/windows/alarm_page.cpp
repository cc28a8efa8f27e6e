/*
 * Builds the page for the alarms, LED and bleeper from a logger's present mission, checks what is
 * typed and writes the result into a new mission. The constructor fills the delay lists, shows
 * both alarms and registers a check on each set-point and delay. A set-point check rounds the
 * value, tests its range, switches the alarm on and then compares high with low, in that order.
 * All start-on-alarm boxes are enabled and cleared together, and add_to reads the widgets back
 * without checking them.
 */
#include "app/issuing/windows/alarm_page.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/model_rules.h"
#include "app/issuing/sample_rates.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/page_widgets.h"
#include "app/issuing/windows/rate_options.h"
#include "app/loggers/legacy_tag.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace zento {
namespace {

// Both LED values are among the rates 4, 6, 8 and 10 that the constructor gives optLED_FLASH;
// change them together.
constexpr int fixed_led_seconds = 6;
constexpr int default_led_seconds = 10;

QCheckBox* start_on_alarm_box()
{
    return named<QCheckBox>("chkStartonAlarm", resource_text(issue_text::start_on_alarm));
}

float default_limit(const AlarmBox::Side& side, int logger_type)
{
    return Get_Default_Alarm_Limit(side.is_high ? high_limit : low_limit, {}, logger_type);
}

} // namespace

// type_ is declared first in the class because range_ and alarms_ are initialised from it. range_
// is worked out once, in the scale in force when the page is built.
AlarmPage::AlarmPage(const LoggerOnReader& logger, int sample_seconds, FieldChecks& checks,
                     std::function<float(const QString&)> round_set_point)
    : type_(logger.mission.logger_type),
      range_(alarm_range(type_, logger.thermistor_name, Software_Settings.fahrenheit())),
      round_set_point_(std::move(round_set_point)),
      alarms_(new AlarmBox(!has_electrical_input(type_), checks)), chkStartonAlarm{start_on_alarm_box()},
      optLED_FLASH(new RateOptions(RateOptions::Signal::Led, {4, 6, 8, 10})),
      optBLEEP_RATE(new RateOptions(RateOptions::Signal::Bleep, {0, 6, 12, 30, 60}))
{
    alarms_->add_option(chkStartonAlarm.front());
    auto* column = new QVBoxLayout(this);
    column->addWidget(alarms_);
    column->addLayout(row_of({optLED_FLASH, optBLEEP_RATE}, true));
    column->addStretch();

    const Mission& mission = logger.mission;
    Fill_Alarm_Delay_Combos(sample_seconds);
    if (!model_rules(type_).alarm_delays(type_))
        alarms_->hide_delays();
    alarms_->show_alarm(alarms_->high, mission.high);
    alarms_->show_alarm(alarms_->low, mission.low);
    // Ticked before the offer is made, as offer_start_on_alarm can clear a tick but never sets a
    // new one.
    chkStartonAlarm.front()->setChecked(mission.start_on_alarm);
    offer_start_on_alarm(mission.high.set_point || mission.low.set_point);
    connect(alarms_, &AlarmBox::alarms_disabled, this, [this] { offer_start_on_alarm(false); });

    for (const Side* side : {&alarms_->high, &alarms_->low}) {
        // Some loggers hold both set-points or neither; one at the end of its range reads as not set.
        if (model_rules(type_).both_set_points(type_) && side->value())
            switch_on(*side);
        // The lambdas keep a pointer to the side, which is a member of the alarm box and so stays
        // in place as long as the box does.
        checks.add(*side->set_point, [this, side] { return check_set_point(*side); });
        checks.add(*side->delay, [this, side] { return check_delay(*side); });
    }
    set_up_signals();
}

// The rates start from these defaults, not from the mission read from the logger. Without an LED
// the options stay disabled, and blink tests for that.
void AlarmPage::set_up_signals()
{
    const Family& family = family_of(type_);
    optLED_FLASH->setEnabled(family.led != Led::None);
    if (family.led == Led::SixSeconds)
        optLED_FLASH->fix(fixed_led_seconds);
    else if (family.led == Led::Choice)
        optLED_FLASH->select(default_led_seconds);

    if (family.bleeper)
        optBLEEP_RATE->select(0);
    else
        optBLEEP_RATE->fix(0);
}

// The two connections do not call each other forever, because Qt emits toggled only when the state
// changes. Enabling is not passed on by them, so the mirror also joins the list that
// offer_start_on_alarm walks. That list holds plain pointers, so a mirror has to live as long as
// the page uses it.
QCheckBox* AlarmPage::mirror_start_on_alarm()
{
    QCheckBox* first = chkStartonAlarm.front();
    QCheckBox* mirror = start_on_alarm_box();
    mirror->setChecked(first->isChecked());
    mirror->setEnabled(first->isEnabled());
    connect(first, &QCheckBox::toggled, mirror, &QCheckBox::setChecked);
    connect(mirror, &QCheckBox::toggled, first, &QCheckBox::setChecked);
    chkStartonAlarm.append(mirror);
    return mirror;
}

void AlarmPage::Fill_Alarm_Delay_Combos(int sample_seconds)
{
    alarms_->set_delays(alarm_delay_texts(sample_seconds));
}

void AlarmPage::blink()
{
    if (optLED_FLASH->isEnabled())
        optLED_FLASH->blink();
}

void AlarmPage::add_to(Mission& mission) const
{
    mission.high = alarms_->alarm(alarms_->high);
    mission.low = alarms_->alarm(alarms_->low);
    mission.start_on_alarm = chkStartonAlarm.front()->isChecked();
    mission.led_seconds = optLED_FLASH->seconds();
    mission.bleep_seconds = optBLEEP_RATE->seconds();
}

// Returns false when the set-point is refused. Clearing one set-point while the other is still on
// does not disable the alarms; the empty field goes on to the number check.
bool AlarmPage::check_set_point(const Side& side)
{
    if (side.is_off() && alarms_->other(side).is_off()) {
        alarms_->disable_alarms();
        return true;
    }
    if (!check_is_number(*side.set_point))
        return false;

    // The rounded level is written back into the field, so the range and order checks below judge
    // the value that will be issued.
    if (round_set_point_)
        side.set_value(round_set_point_(side.set_point->text()));
    const QString unit = has_electrical_input(type_) ? QString() : Get_Temperature_Unit_Text();
    if (!check_in_range(*side.set_point, range_, unit))
        return false;
    // Must come before the order check: it may fill in the other set-point, which is then compared
    // with this one.
    switch_on(side);
    if (!check_order(side))
        return false;
    offer_start_on_alarm(true);
    return true;
}

// An alarm that is on needs a delay of at least one sample, so entry 0 becomes entry 1. If the
// other side is off, it gets its default limit and the same delay: with high on at entry 3, low is
// switched on at entry 3 too.
void AlarmPage::switch_on(const Side& side)
{
    side.delay->setEnabled(true);
    if (side.delay->currentIndex() == 0)
        side.delay->setCurrentIndex(1);

    const Side& other = alarms_->other(side);
    if (other.is_off()) {
        other.set_value(default_limit(other, type_));
        other.delay->setCurrentIndex(side.delay->currentIndex());
        other.delay->setEnabled(true);
    }
}

// Equal set-points are refused as well: high 8 with low 8 fails, high 8.5 with low 8 passes. The
// message is worded for the side just edited.
bool AlarmPage::check_order(const Side& side)
{
    const std::optional<double> high = alarms_->high.value();
    const std::optional<double> low = alarms_->low.value();
    if (!high || !low || *high > *low)
        return true;

    show_information(resource_text(side.is_high ? issue_text::high_not_above_low : issue_text::low_not_below_high));
    return false;
}

// The delay is corrected to entry 1 but the check still fails once, so that the user sees the
// change; a second check passes.
bool AlarmPage::check_delay(const Side& side)
{
    if (side.value() && side.delay->currentIndex() == 0) {
        show_warning(language_text("ISSUE_BUTTONS", "DELAY_NEEDED"));
        side.delay->setCurrentIndex(1);
        return false;
    }
    return true;
}

void AlarmPage::offer_start_on_alarm(bool offered)
{
    offered = offered && model_rules(type_).starts_on_alarm(type_);
    for (QCheckBox* box : std::as_const(chkStartonAlarm)) {
        box->setEnabled(offered);
        box->setChecked(offered && box->isChecked());
    }
}

} // namespace zento
