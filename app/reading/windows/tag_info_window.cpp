/*
 * Fills a sheet of label and value rows once, in the constructor, from the logger's own record and
 * the mission facts that the caller has gathered. Absent values become a text first, so every row
 * is present whatever the logger knows. The window has no fields of its own, and a later change to
 * either argument does not reach it.
 */
#include "app/reading/windows/tag_info_window.h"

#include "app/core/common_texts.h"
#include "app/core/conversions.h"
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/loggers/logger.h"
#include "app/output/text_ids.h"
#include "app/reading/windows/fact_sheet.h"
#include "platform/numbers.h"

#include <QIcon>

namespace zento {
namespace {

// These are string-table numbers for resource_text, so their values must match the table.
enum Text {
    delayed_start_title = 188,
    next_reading_title = 189,
    high_alarm_title = 192,
    issued_title = 392,
    owner_title = 393,
};

QString set_point_text(const Graph_Information& channel, float celsius)
{
    // With the alarms off, both the high and the low row say so, whatever temperatures the channel
    // still holds.
    if (!channel.AlarmsEnabled)
        return resource_text(common_text::not_set);
    // The set point is kept in Celsius and is converted before it is formatted, so that the number
    // agrees with the unit written after it.
    return fixed_text(to_display_temperature(celsius), 1) + " " + Get_Temperature_Unit_Text();
}

QString manifest_text(const QString& manifest, int line_length)
{
    // With a line length of 5, "AB   CD" becomes "AB" and "CD" on two lines. The outer trim drops
    // the line break when either half is empty, so a length of 0 or a short manifest gives a
    // single block.
    return (manifest.left(line_length).trimmed() + "\n" + manifest.mid(line_length)).trimmed();
}

} // namespace

frmTag_Info::frmTag_Info(const Logger& logger, const PendingMission& mission) : ChildForm("frmTag_Info")
{
    setWindowTitle(language_text("READ_TAG", "INFO_TITLE"));
    setWindowIcon(QIcon(":/icons/info.svg"));

    // A missing delayed start means that none is set; the other missing values are merely not
    // known, hence the two different texts.
    const QString unknown = language_text("VT410_ISSUE_FORM", "NA");
    const QString delayed_start =
        mission.delayed_start ? Format_Local_Date(*mission.delayed_start, true) : resource_text(common_text::not_set);
    // Both set points come from the first channel. front() does not check, so the logger must have
    // at least one.
    const Graph_Information& channel = logger.Graph_Info.front();
    lay_out_fact_sheet(
        *this, "info", mission.reason,
        {
            {resource_text(text_id::type), Get_Branded_Model_Name(logger.TypeString)},
            {resource_text(text_id::serial_number), logger.Serial_No},
            {resource_text(text_id::tag_number), mission.tag_number ? QString::number(*mission.tag_number) : unknown},
            {resource_text(issued_title), mission.issued != 0 ? Format_Local_Date(mission.issued, true) : unknown},
            {resource_text(delayed_start_title), delayed_start},
            {resource_text(text_id::sample_rate), Format_Seconds_Interval_Text(mission.sample_seconds)},
            {resource_text(next_reading_title),
             mission.next_reading ? Format_Local_Date(*mission.next_reading, true) : unknown},
            {resource_text(high_alarm_title), set_point_text(channel, channel.AlarmHi)},
            {resource_text(text_id::low_set_point), set_point_text(channel, channel.AlarmLo)},
            {resource_text(owner_title), logger.OwnerManifestText},
            {resource_text(text_id::user_manifest),
             manifest_text(logger.UserManifestText, mission.manifest_line_length)},
        });
}

} // namespace zento
