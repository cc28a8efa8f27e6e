/*
 * Shows who the logger is and lets the user change its location and battery date. fill() takes the
 * values from the logger, and read() puts the serial number and location into the issue, with a
 * battery date only if the day has changed. For that comparison the box keeps two dates, the one
 * read from the logger and the one now chosen. The calibration date is for display alone.
 */
#include "app/vt9000/windows/config/identity_box.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/windows/named_widget.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "controls/channel_setup/entry_box.h"
#include "platform/clock.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace zento::vt9000_config {
namespace {

using channel_setup::EntryBox;

constexpr int location_length = 12;
// The latest moment that fits a 32-bit count of seconds from epoch_2000: 4,294,967,295 seconds, or
// about 136 years.
constexpr DayNumber last_storable_date = add_seconds(epoch_2000, std::numeric_limits<std::uint32_t>::max());

QString battery_text(const char* key)
{
    return language_text("BATTERY", key);
}

} // namespace

IdentityBox::IdentityBox()
    : QGroupBox(config_text("GROUP_LOGGER")), lblSerialNo(value_label("lblSerialNo")),
      txtLocation(named<EntryBox>("txtLocation", EntryBox::Keys::Name)),
      lblBatteryDate(named<QPushButton>("lblBatteryDate")), lblCalDate(value_label("lblCalDate"))
{
    txtLocation->limit_length(location_length);
    explain_refusals(*txtLocation, logger_cannot_store_text());
    // The button's caption is the date itself, and a click on it starts the change.
    lblBatteryDate->setIcon(QIcon(":/icons/calendar.svg"));

    auto* form = new QFormLayout(this);
    add_field(*form, "lblSerialNoTitle", lblSerialNo);
    add_field(*form, "lblLocation", txtLocation);
    add_field(*form, "lblBatteryDateTitle", lblBatteryDate);
    add_field(*form, "lblCalibrationDateTitle", lblCalDate);

    connect(lblBatteryDate, &QPushButton::clicked, this, &IdentityBox::ask_battery_date);
}

void IdentityBox::fill(const VT9000_Class& logger)
{
    lblSerialNo->setText(logger.Serial_No);
    txtLocation->set_text(logger.Location.trimmed());
    // Both start equal, so read() reports no new date until the user enters one.
    battery_date_ = stored_battery_date_ = logger.BatteryDate;
    lblBatteryDate->setText(Format_Local_Date(battery_date_, false));
    lblCalDate->setText(Format_Local_Date(logger.Date_Of_Calibration, false));

    const bool overdue = calibration_state(logger.Date_Of_Calibration, Software_Settings.cal_interval_months,
                                           the_clock().now()) == CalibrationState::Overdue;
    // Red marks an overdue calibration. Any other state takes the colour of disabled text.
    QPalette colours = lblCalDate->palette();
    colours.setColor(QPalette::WindowText, overdue ? Qt::red : colours.color(QPalette::Disabled, QPalette::WindowText));
    lblCalDate->setPalette(colours);
}

void IdentityBox::read(Vt9000Issue& issue) const
{
    issue.serial = lblSerialNo->text();
    issue.parameters.LOCATION_STRING = txtLocation->text().trimmed();
    // Days are compared, not moments, so a time of day in the stored date makes no difference.
    // Entering the stored day again leaves new_battery_date unset.
    if (date_of(battery_date_) != date_of(stored_battery_date_))
        issue.new_battery_date = day_number(date_of(battery_date_));
}

void IdentityBox::ask_battery_date()
{
    if (!ask_yes_no(battery_text("QUESTION")))
        return;
    while (true) {
        // Offers the date read from the logger, even if another has been accepted in this window
        // since.
        const auto answer = ask_text(battery_text("ENTER_DATE"), {}, Format_Local_Date(stored_battery_date_, false));
        const std::optional<DayNumber> date = parse_local_date(answer.value_or(QString()));
        // Both ends are allowed. An earlier date would need a negative count of seconds, and a
        // later one would not fit the count.
        if (date && *date >= epoch_2000 && *date <= last_storable_date) {
            // Changes this box alone. The logger gets the date when read() passes it to an issue.
            battery_date_ = *date;
            break;
        }
        show_warning(battery_text("INVALID_DATE"));
    }
    show_information(battery_text("DATE_ACCEPTED"));
    lblBatteryDate->setText(Format_Local_Date(battery_date_, false));
}

} // namespace zento::vt9000_config
