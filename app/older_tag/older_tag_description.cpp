/*
 * Translates the record of a tag that has been read into the description that the issue window
 * shows. describe_older_tag() copies the identity fields and adds two derived parts: the factory
 * lines as display text, and the tag's present settings as a Mission. Nothing is sent to the tag,
 * so the record must have been filled beforehand.
 */
#include "app/older_tag/older_tag_issue.h"

#include "app/core/factory_dates.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/tag_blocks.h"
#include "app/older_tag/tag_commands.h"
#include "platform/numbers.h"

namespace zento {
namespace {

Alarm alarm_of(float set_point, int delay)
{
    // A delay of zero means no alarm, so the stored set point is dropped.
    return delay == 0 ? Alarm{} : Alarm{set_point, delay};
}

QStringList factory_information(const TAG_INFO& tag)
{
    return {resource_text(issue_text::manufactured) + factory_date_text(tag.date_of_manufacture),
            resource_text(issue_text::software_version) + tag.software_version,
            resource_text(issue_text::calibrated) + factory_date_text(tag.date_of_calibration),
            resource_text(tag.tag_security != 0 ? issue_text::high_security_tag : issue_text::standard_tag)};
}

Mission last_mission(const TAG_INFO& tag)
{
    Mission mission;
    mission.logger_type = tag.logger_type;
    // The record holds the sampling interval as a fraction of a day. Fifteen minutes is about
    // 0.0104167, which gives roughly 900.003 seconds; rounding restores 900.
    mission.sample_seconds = round_to_int(tag.sample_rate * seconds_per_day);
    mission.log_size = tag.log_memory_size;
    mission.high = alarm_of(tag.alarm_max_temperature, tag.alarm_max_time);
    mission.low = alarm_of(tag.alarm_min_temperature, tag.alarm_min_time);
    mission.tag_number = tag.customer_tag_number;
    mission.manifest = user_manifest_lines(tag);
    mission.engineering = {tag.eng_zero, tag.eng_span, tag.eng_units, tag.eng_descriptor};
    return mission;
}

} // namespace

LoggerOnReader describe_older_tag(const TAG_INFO& tag)
{
    return {.model = current_model_name(tag),
            .serial_no = tag.manufacturer_serial_no,
            .factory_information = factory_information(tag),
            .software_version = tag.software_version,
            .thermistor_name = tag.thermistor_name,
            .owner_manifest = tag.owner_manifest_text,
            .calibration = {},
            .mission = last_mission(tag)};
}

} // namespace zento
