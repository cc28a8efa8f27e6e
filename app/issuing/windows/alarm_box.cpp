/*
 * Shows a high and a low alarm, each as a row with a set-point, its unit and a list of delays, and
 * reads them back. show_alarm and alarm() are each other's reverse; in a temperature box both
 * convert between the mission's °C and the scale on show. An alarm is off when its field holds the
 * "Not Set" text, and the index in the delay list is the delay in samples, so the list must start
 * with an entry for none. Call check() before alarm(), which turns unreadable text into no alarm
 * without a word.
 */
#include "app/issuing/windows/alarm_box.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zento {
namespace {

constexpr int longest_set_point = 16;
// The numbers serve as grid positions and, in add_option, as a span, so the order matters.
enum Column { title_column, set_point_column, unit_column, delay_title_column, delay_column, delay_unit_column };
constexpr int button_row = 2;

// The values follow the order of the members of AlarmBox::Side.
AlarmBox::Side make_side(bool is_high)
{
    return {is_high, number_box(is_high ? "txtHigh_Alarm_Point" : "txtLow_Alarm_Point", longest_set_point),
            named<QLabel>("lblAlarmUnits"),
            new QLabel(resource_text(is_high ? issue_caption::high_alarm_delay : issue_caption::low_alarm_delay)),
            named<QComboBox>(is_high ? "cmbHigh_Alarm_Period" : "cmbLow_Alarm_Period")};
}

} // namespace

// Nothing both for an alarm that is off and for text that is no number; is_off tells the two
// apart.
std::optional<double> AlarmBox::Side::value() const
{
    return parse_number(set_point->text());
}

void AlarmBox::Side::set_value(double value) const
{
    set_point->setText(single_text(static_cast<float>(value)));
}

bool AlarmBox::Side::is_off() const
{
    return is_not_set(set_point->text());
}

AlarmBox::AlarmBox(bool temperature, FieldChecks& checks)
    : QGroupBox("Alarm Settings"), high(make_side(true)), low(make_side(false)), temperature_(temperature),
      grid_(new QGridLayout(this))
{
    setObjectName("fraAlarm_Settings");
    for (const Side* side : {&high, &low}) {
        const int row = side->is_high ? 0 : 1;
        // A unit is shown as it stands, even if it contains characters that Qt would read as rich
        // text.
        side->unit->setTextFormat(Qt::PlainText);
        side->delay->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        grid_->addWidget(new QLabel(resource_text(side->is_high ? issue_caption::high_alarm_set_point
                                                                : issue_caption::low_alarm_set_point)),
                         row, title_column);
        grid_->addWidget(side->set_point, row, set_point_column);
        grid_->addWidget(side->unit, row, unit_column);
        grid_->addWidget(side->delay_title, row, delay_title_column);
        grid_->addWidget(side->delay, row, delay_column);
    }
    grid_->setColumnStretch(unit_column, 1);
    if (temperature)
        set_unit(Get_Temperature_Unit_Text());

    auto* cmdClear_High = named<QPushButton>("cmdClear_High", resource_text(issue_caption::disable_alarms));
    grid_->addWidget(cmdClear_High, button_row, delay_title_column, 1, 2, Qt::AlignRight);
    connect(cmdClear_High, &QPushButton::clicked, this, &AlarmBox::disable_alarms);
    checks.exempt(*cmdClear_High);
}

// Replaces both lists and keeps the chosen delays as far as the new list reaches: entry 200
// becomes 23 in a list of 24. `texts` must not be empty, or the upper bound of the clamp would lie
// below the lower one.
void AlarmBox::set_delays(const QStringList& texts)
{
    for (QComboBox* list : {high.delay, low.delay}) {
        // Read before clear(), which loses the selection.
        const int entry = list->currentIndex();
        list->clear();
        list->addItems(texts);
        list->setCurrentIndex(std::clamp(entry, 0, list->count() - 1));
    }
}

void AlarmBox::hide_delays()
{
    for (const Side* side : {&high, &low}) {
        side->delay_title->hide();
        side->delay->hide();
    }
}

// Adds new labels with every call, so a second call would put another label on top of the first.
void AlarmBox::set_delay_unit(const QString& unit)
{
    for (const Side* side : {&high, &low})
        grid_->addWidget(new QLabel(unit), side->is_high ? 0 : 1, delay_unit_column);
}

void AlarmBox::set_unit(const QString& unit)
{
    high.unit->setText(unit);
    low.unit->setText(unit);
}

void AlarmBox::add_option(QWidget* option)
{
    // Spans the three columns before delay_title_column, where the button in the same row begins.
    grid_->addWidget(option, button_row, title_column, 1, delay_title_column);
}

// A delay can be chosen only beside a set-point, so an alarm that is off has its list disabled and
// put back to the first entry.
void AlarmBox::show_alarm(const Side& side, const Alarm& alarm)
{
    side.delay->setEnabled(alarm.set_point.has_value());
    if (!alarm.set_point) {
        side.set_point->setText(not_set_text());
        side.delay->setCurrentIndex(0);
        return;
    }
    // Temperatures are rounded to one decimal after conversion; a process tag's value is shown
    // without rounding here.
    side.set_value(temperature_ ? round_half_even(to_display_temperature(*alarm.set_point), 1) : *alarm.set_point);
    // Entry 0 stands for no delay, so an alarm with a set-point shows at least 1, even if its
    // delay is 0. A delay of 300 in a list of 256 entries shows the last, 255.
    side.delay->setCurrentIndex(std::max(1, std::min(alarm.delay, side.delay->count() - 1)));
}

Alarm AlarmBox::alarm(const Side& side) const
{
    const std::optional<double> value = side.value();
    if (!value)
        return {};
    const auto shown = static_cast<float>(*value);
    // An empty list has the index -1, which counts as a delay of 0.
    return {temperature_ ? from_display_temperature(shown) : shown, std::max(0, side.delay->currentIndex())};
}

void AlarmBox::disable_alarms()
{
    show_alarm(high, {});
    show_alarm(low, {});
    // Sent after both rows are reset, so that a receiver finds both alarms off.
    emit alarms_disabled();
}

bool AlarmBox::check()
{
    // The high result is held back until the low side is checked too, so that two bad set-points
    // are both reported in one go.
    const bool high_good = check_number(high);
    if (!check_number(low) || !high_good)
        return false;
    // Compared only when both alarms are on. Equal set-points are refused as well: a high of 8
    // needs a low below 8.
    if (high.value() && low.value() && *high.value() <= *low.value()) {
        show_information(resource_text(issue_text::high_not_above_low));
        reveal(*high.set_point);
        return false;
    }
    return true;
}

// Accepts a number or the "Not Set" text. Anything else is reported and the alarm turned off, yet
// the result is false, so that the user sees the change before going on.
bool AlarmBox::check_number(const Side& side)
{
    if (side.value() || side.is_off())
        return true;
    show_warning(two_paragraphs(side.is_high ? issue_text::high_out_of_range : issue_text::low_out_of_range,
                                issue_text::set_valid_set_point));
    show_alarm(side, {});
    reveal(*side.set_point);
    return false;
}

} // namespace zento
