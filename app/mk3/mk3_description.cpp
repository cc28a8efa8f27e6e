/*
 * Turns a Mk3 tag that has been read into what the issue window shows: lines of factory
 * information, and a mission pre-filled from the tag's present settings. Values that the window
 * cannot offer are replaced by ones that it can. Owner and user texts are shown only for a tag
 * that has a pass-code.
 */
#include "app/mk3/mk3_description.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "controls/mk3_tag/records.h"
#include "platform/numbers.h"

namespace zento {
namespace {

constexpr int first_year_of_use = 2006;

QStringList factory_information(const VT45xMk3TagClass& tag)
{
    // The unused mark of 1 January 2005 falls before 2006, so such a tag shows the "NA" text
    // instead of a date.
    const bool used = date_of(tag.Date_of_first_use).year() >= first_year_of_use;
    // The order is fixed: `first_use_entry` finds the date of first use at index 3.
    return {
        resource_text(issue_text::manufactured) + ' ' + Format_Local_Date(tag.Date_Of_Manufacture, false),
        resource_text(issue_text::software_version) + tag.Firmware,
        resource_text(issue_text::calibrated) + Format_Local_Date(tag.Date_Of_Calibration, false),
        language_text("VT410_ISSUE_FORM", "DATE_OF_FIRST_USE") + ":  " +
            (used ? Format_Local_Date(tag.Date_of_first_use, false) : language_text("VT410_ISSUE_FORM", "NA")),
        resource_text(tag.HighSecurity ? issue_text::high_security_tag : issue_text::standard_tag),
        resource_text(issue_text::calibration_1) + "  " + fixed_text(tag.Calibration_Low, 3),
        resource_text(issue_text::calibration_2) + "  " + fixed_text(tag.Calibration_High, 3),
    };
}

/// The nearest thing that the window offers to a rate in tenths of a second.
int led_seconds(int tenths)
{
    // Only 40, 100 and 300 convert exactly, to 4, 10 and 30 s. Anything above 300 becomes 60, and
    // other rates, such as 50, become 0.
    if (tenths > 300)
        return 60;
    return tenths == 40 || tenths == 100 || tenths == 300 ? tenths / 10 : 0;
}

Mission last_mission(const VT45xMk3TagClass& tag)
{
    const bool vt450 = tag.logger_type == TYPE_VT450_MK3;
    const Generic_TempRHClass& channel = tag.Temp_Channel;
    Mission mission;
    mission.logger_type = tag.logger_type;
    mission.tag_number = tag.TagNumber;
    // A sleeping tag keeps the mission's default rate. Otherwise the rate, in seconds here, is
    // rounded and held to at least 1, so 0.4 gives 1.
    if (tag.SystemState != mk3::LSS_SLEEP)
        mission.sample_seconds = std::max(1, round_to_int(tag.Log_Params.Sample_Rate));
    mission.log_size = vt450 ? mk3::vt450_log_size : mk3::largest_log_size;
    mission.led_seconds = vt450 ? 0 : led_seconds(tag.LEDblinkRate);
    mission.magnetic_start = tag.MagneticStart;
    mission.level_start = channel.Trigger_Start_Enabled;
    mission.level_high = channel.Trigger_Hi;
    mission.level_low = channel.Trigger_Lo;

    // The window sets both alarms or neither.
    if (channel.Alarm_Enabled) {
        mission.high = {channel.Alarm_Hi, std::max(1, channel.Alarm_Time)};
        mission.low = {channel.Alarm_Lo, std::max(1, channel.Alarm_Time2)};
    }
    if (tag.PassCodeSet) {
        // The text holds two lines of fixed length, as the issue sequence pads them, so its two
        // ends are the two lines.
        mission.manifest = {tag.UserManifestText.left(mk3::manifest_line_length).trimmed(),
                            tag.UserManifestText.right(mk3::manifest_line_length).trimmed()};
    }
    return mission;
}

} // namespace

LoggerOnReader describe_mk3_tag(const VT45xMk3TagClass& tag)
{
    LoggerOnReader logger;
    logger.model = Get_Model_Name(tag.logger_type);
    logger.serial_no = tag.Serial_No;
    logger.factory_information = factory_information(tag);
    logger.software_version = tag.Firmware;
    logger.owner_manifest = tag.PassCodeSet ? tag.OwnerManifestText : QString();
    logger.mission = last_mission(tag);
    return logger;
}

} // namespace zento
