#include "app/reading/windows/tag_info_window.h"

#include "app/core/conversions.h"
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/loggers/logger.h"
#include "app/reading/windows/fact_sheet.h"
#include "platform/numbers.h"

#include <QIcon>

namespace zento {
namespace {

constexpr int manifest_line_length = 64;

QString set_point_text(const Graph_Information& channel, float celsius)
{
    if (!channel.AlarmsEnabled)
        return resource_text(212);
    return fixed_text(to_display_temperature(celsius), 1) + " " + Get_Temperature_Unit_Text();
}

QString manifest_text(const QString& manifest)
{
    return (manifest.left(manifest_line_length).trimmed() + "\n" + manifest.mid(manifest_line_length)).trimmed();
}

} // namespace

frmTag_Info::frmTag_Info(const Logger& logger, const PendingMission& mission) : ChildForm("frmTag_Info")
{
    setWindowTitle(language_text("READ_TAG", "INFO_TITLE"));
    setWindowIcon(QIcon(":/icons/info.svg"));

    const QString unknown = language_text("VT410_ISSUE_FORM", "NA");
    const QString delayed_start =
        mission.delayed_start ? Format_Local_Date(*mission.delayed_start, true) : resource_text(212);
    const Graph_Information& channel = logger.Graph_Info.front();
    lay_out_fact_sheet(
        *this, "info", mission.reason,
        {
            {resource_text(151), Get_Branded_Model_Name(logger.TypeString)},
            {resource_text(184), logger.Serial_No},
            {resource_text(185), mission.tag_number ? QString::number(*mission.tag_number) : unknown},
            {resource_text(392), mission.issued != 0 ? Format_Local_Date(mission.issued, true) : unknown},
            {resource_text(188), delayed_start},
            {resource_text(186), Format_Seconds_Interval_Text(mission.sample_seconds)},
            {resource_text(189), mission.next_reading ? Format_Local_Date(*mission.next_reading, true) : unknown},
            {resource_text(192), set_point_text(channel, channel.AlarmHi)},
            {resource_text(193), set_point_text(channel, channel.AlarmLo)},
            {resource_text(393), logger.OwnerManifestText},
            {resource_text(394), manifest_text(logger.UserManifestText)},
        });
}

} // namespace zento
