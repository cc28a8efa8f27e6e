/*
 * Edits the humidity channel's switch and its two alarm set points in percent. The constructor
 * fills them from a mission and add_to() writes them back. Each set point is registered with the
 * field checks, which skip disabled boxes, so switching the channel off also suspends
 * check_set_point(). add_to() tests no ranges itself and relies on those checks having run.
 */
#include "app/issuing/windows/humidity_page.h"

#include "app/core/messages.h"
#include "app/issuing/issue_texts.h"

#include "app/core/texts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace zento {
namespace {

constexpr int longest_set_point = 16;
constexpr float dry = 0;
constexpr float saturated = 100;

// Checking and storing share this rounding, so they agree on what is equal: 55.04 and 55 both
// become 55.0, which is refused as a pair.
float percent_in(const QLineEdit& box, float fallback)
{
    return static_cast<float>(round_half_even(parse_number(box.text()).value_or(fallback), 1));
}

} // namespace

HumidityPage::HumidityPage(const Mission& mission, FieldChecks& checks)
    : chkEnableHumidityChannel(
          named<QCheckBox>("chkEnableHumidityChannel", language_text("ISSUE_BUTTON", "HUMIDITY_ENABLED"))),
      lblHumidityResolution(value_label("lblHumidityResolution")),
      txtHigh_Hum_Alarm_Point(number_box("txtHigh_Hum_Alarm_Point", longest_set_point)),
      txtLow_Hum_Alarm_Point(number_box("txtLow_Hum_Alarm_Point", longest_set_point))
{
    const auto show = [&](QLineEdit* box, float percent) {
        box->setText(double_text(round_half_even(percent, 1)));
        checks.add(*box, [this, box] { return check_set_point(*box); });
        return row_of({box, new QLabel(language_text("ISSUE_BUTTON", "HUMIDITY_UNITS"))});
    };

    auto* settings = new QWidget;
    auto* form = new QFormLayout(settings);
    form->addRow(resource_text(issue_caption::sample_resolution), row_of({lblHumidityResolution}));
    form->addRow(resource_text(issue_caption::high_alarm_set_point),
                 show(txtHigh_Hum_Alarm_Point, mission.humidity_high.set_point.value_or(saturated)));
    form->addRow(resource_text(issue_caption::low_alarm_set_point),
                 show(txtLow_Hum_Alarm_Point, mission.humidity_low.set_point.value_or(dry)));

    chkEnableHumidityChannel->setChecked(mission.humidity_enabled);
    // Set by hand because toggled() is connected only afterwards and reports changes, not the
    // state at the start.
    settings->setEnabled(mission.humidity_enabled);
    connect(chkEnableHumidityChannel, &QCheckBox::toggled, settings, &QWidget::setEnabled);

    auto* column = new QVBoxLayout(this);
    column->addWidget(chkEnableHumidityChannel);
    column->addWidget(settings);
    column->addStretch();
}

void HumidityPage::show_resolution(bool high_resolution)
{
    lblHumidityResolution->setText(high_resolution ? "0.04% ( 12 Bit )" : "0.64% ( 8 Bit )");
}

void HumidityPage::add_to(Mission& mission) const
{
    mission.humidity_enabled = chkEnableHumidityChannel->isChecked();
    // Both set points are stored with a value, even when the channel is off or the mission came
    // without them; untouched boxes then give 100 and 0.
    mission.humidity_high = {percent_in(*txtHigh_Hum_Alarm_Point, saturated)};
    mission.humidity_low = {percent_in(*txtLow_Hum_Alarm_Point, dry)};
}

bool HumidityPage::check_set_point(QLineEdit& box)
{
    const bool is_high = &box == txtHigh_Hum_Alarm_Point;
    // The test for a number comes first, since check_in_range() would report text that is no
    // number as out of range.
    if (!check_is_number(box) || !check_in_range(box, {dry, saturated}, "%"))
        return false;

    const float high = percent_in(*txtHigh_Hum_Alarm_Point, saturated);
    const float low = percent_in(*txtLow_Hum_Alarm_Point, dry);
    // Equal set points are refused too. The message follows the box under check: with high 30 and
    // low 40, the high box is told that it is not above the low one.
    if (low >= high) {
        show_information(resource_text(is_high ? issue_text::high_not_above_low : issue_text::low_not_below_high));
        return false;
    }
    return true;
}

} // namespace zento
