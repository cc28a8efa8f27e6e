/*
 * Lets the user set a Mk3 mission's alarms and LED rate, and keeps the two alarm sides consistent.
 * The constructor fills the boxes from the mission and registers the checks, and add_to writes the
 * choices back. High and low work as a pair: switching one on gives the other a limit and a delay,
 * and a delay of "not set" on either side turns both off. The limits are held in Celsius and
 * converted to the display unit when needed.
 */
#include "app/mk3/windows/mk3_alarm_page.h"

#include "app/core/common_texts.h"
#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/key_filters.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/rate_options.h"
#include "platform/numbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace zento {
namespace {

constexpr float lowest_celsius = -40;
constexpr float highest_celsius = 60;
constexpr int longest_delay = 255;
/// An alarm waits for that many readings beyond its set-point.
constexpr int delay_unit_text = 2063;

// Rounded to a whole number in the display unit: -40 and 60 stay as they are in Celsius and become
// -40 and 140 in Fahrenheit.
float limit(bool high)
{
    return float(round_half_even(to_display_temperature(high ? highest_celsius : lowest_celsius)));
}

// The position in the list is the delay itself: entry 0 is "not set" and entry 5 is five samples.
// The code below uses the index as the delay, so nothing may be inserted or left out.
QStringList delay_texts()
{
    QStringList texts{resource_text(common_text::not_set)};
    for (int samples = 1; samples <= longest_delay; ++samples)
        texts << QString::number(samples);
    return texts;
}

} // namespace

void filter_mk3_temperature(QLineEdit& box)
{
    filter_numeric_keys(box, limit(false), limit(true), true);
}

bool check_mk3_temperature(const QLineEdit& box)
{
    return check_is_number(box) && check_in_range(box, {limit(false), limit(true)}, Get_Temperature_Unit_Text());
}

Mk3AlarmPage::Mk3AlarmPage(const Mission& mission, FieldChecks& checks)
    : alarms_(new AlarmBox(true, checks)), optLED_FLASH(new RateOptions(RateOptions::Signal::Led, {0, 4, 10, 30, 60}))
{
    auto* column = new QVBoxLayout(this);
    alarms_->setTitle(mk3_form_text("ALARM_SETTINGS"));
    column->addWidget(alarms_);
    column->addWidget(optLED_FLASH);
    column->addStretch();

    alarms_->set_delays(delay_texts());
    alarms_->set_delay_unit(resource_text(delay_unit_text));
    alarms_->show_alarm(alarms_->high, mission.high);
    alarms_->show_alarm(alarms_->low, mission.low);
    optLED_FLASH->select(mission.led_seconds);
    // Other models show the mission's rate, but the user cannot change it.
    optLED_FLASH->setEnabled(mission.logger_type == TYPE_VT451_MK3);

    for (const Side* side : {&alarms_->high, &alarms_->low}) {
        filter_mk3_temperature(*side->set_point);
        // Qt emits textEdited only for the user's typing, so values that this page sets itself do
        // not set off another round. The handlers keep pointers to sides inside the alarm box,
        // which must live as long as they do.
        connect(side->set_point, &QLineEdit::textEdited, this, [this, side] { switch_on_other(*side, 1); });
        checks.add(*side->set_point, [this, side] { return check_set_point(*side); });
        checks.add(*side->delay, [this] { return check_delays(); });
    }
}

void Mk3AlarmPage::add_to(Mission& mission) const
{
    mission.high = alarms_->alarm(alarms_->high);
    mission.low = alarms_->alarm(alarms_->low);
    mission.led_seconds = optLED_FLASH->seconds();
}

// Does nothing when the other side is already on, so its values are kept. Typing a high set-point
// while low is off sets low to the lowest limit and both delays to 1.
void Mk3AlarmPage::switch_on_other(const Side& side, int delay)
{
    const Side& other = alarms_->other(side);
    if (!other.is_off())
        return;
    other.set_value(limit(other.is_high));
    for (QComboBox* list : {side.delay, other.delay}) {
        list->setEnabled(true);
        list->setCurrentIndex(delay);
    }
}

bool Mk3AlarmPage::check_set_point(const Side& side)
{
    // Both sides off is a valid choice and must pass before the number check, which would have no
    // number to look at.
    if (side.is_off() && alarms_->other(side).is_off()) {
        alarms_->disable_alarms();
        return true;
    }
    if (!check_mk3_temperature(*side.set_point))
        return false;

    side.delay->setEnabled(true);
    // A set-point needs a delay of at least one sample: "not set" becomes 1, while a delay of 5
    // stays 5.
    side.delay->setCurrentIndex(std::max(1, side.delay->currentIndex()));
    switch_on_other(side, side.delay->currentIndex());

    const std::optional<double> high = alarms_->high.value();
    const std::optional<double> low = alarms_->low.value();
    // Equal set-points fail too: 8 and 8 is refused, 8 and 7 passes.
    if (!high || !low || *high > *low)
        return true;
    show_information(resource_text(issue_text::high_not_above_low));
    // Only the side just checked is reset, to its own end of the range, and the user's other
    // set-point stays.
    side.set_value(limit(side.is_high));
    return false;
}

// One delay at "not set" switches off both alarms. This never holds the user back, since every
// choice in the lists is valid.
bool Mk3AlarmPage::check_delays()
{
    if (alarms_->high.delay->currentIndex() == 0 || alarms_->low.delay->currentIndex() == 0)
        alarms_->disable_alarms();
    return true;
}

} // namespace zento
