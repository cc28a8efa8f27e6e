/*
 * Builds the labels and texts that describe a legacy tag, as pairs ready for a window or a print.
 * The facts come from the TAG_INFO passed in, but alarm counts, calibration validity and the
 * choice between temperature and process values come from shown_download(), and preferences from
 * Software_Settings. The tag passed in must therefore be the one on show, and its log must have
 * been analysed before the alarm and statistics texts mean anything.
 */
#include "app/tag_report/report_texts.h"

#include "app/core/common_texts.h"
#include "app/core/conversions.h"
#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/statistics.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"
#include "app/store/store_texts.h"
#include "platform/numbers.h"

#include <cmath>

namespace zento {
namespace {

// Readings are stored in thousandths, so further decimals of a process value would carry no
// information.
constexpr int most_decimals = 3;
constexpr double minutes_per_hour = 60;

QString not_set()
{
    return resource_text(common_text::not_set);
}

// For loggers with a long block the interval is worded in the largest unit that suits it, as a
// rounded whole number. The rate is a span in days, so its distance from day 0 gives the seconds.
// A rate of 6000 s makes 100 minutes, and 100 / 60 = 1.67 is shown as 2 hours.
QString interval_text(const TAG_INFO& tag)
{
    if (!has_long_block(tag.logger_type))
        return minutes_text(tag.sample_rate);

    const auto seconds = static_cast<double>(seconds_between(0, tag.sample_rate));
    const int minutes = round_to_int(seconds / seconds_per_minute);
    if (seconds < seconds_per_minute)
        return counted_text(round_to_int(seconds), text_id::seconds, text_id::seconds);
    if (seconds < seconds_per_hour)
        return counted_text(minutes, text_id::minute, text_id::minutes);
    // Exactly one day still counts as hours and reads 24; days begin above that.
    if (seconds <= seconds_per_day)
        return counted_text(round_to_int(minutes / minutes_per_hour), text_id::hour, text_id::hours);
    return counted_text(round_to_int(seconds / seconds_per_day), text_id::day, text_id::days);
}

// A delay of 0 means the alarm is off, as it does in AlarmWatch, so the set-point is then left out
// whatever value it holds.
QString alarm_value(const TAG_INFO& tag, float set_point, int delay)
{
    return delay == 0 ? not_set() : set_point_text(tag, set_point, 1, " ");
}

// Needs the counts that the analysis publishes. With both alarms off there is nothing to trigger,
// which reads as not set and not as no.
QString triggered_text(const TAG_INFO& tag)
{
    if (tag.alarm_min_time == 0 && tag.alarm_max_time == 0)
        return not_set();
    // Each count is paired with its own delay, so events are heeded only for an alarm that is
    // switched on.
    const bool triggered = (tag.alarm_min_time != 0 && shown_download().legacy.low_alarm_events > 0) ||
                           (tag.alarm_max_time != 0 && shown_download().legacy.high_alarm_events > 0);
    return resource_text(triggered ? text_id::yes : text_id::no);
}

// Adds the interval from the settings in calendar months. A day that the target month lacks
// becomes its last day: 31 August plus 6 months is 28 or 29 February. Without a valid calibration,
// a date or an interval there is no due date.
QString calibration_due_text(const TAG_INFO& tag)
{
    const int months = Software_Settings.cal_interval_months;
    if (!shown_download().legacy.calibration_valid || tag.date_of_calibration == 0 || months == 0)
        return not_set();
    return Format_Local_Date(day_number(date_of(tag.date_of_calibration).addMonths(months)), false);
}

QString owner_manifest(const TAG_INFO& tag)
{
    if (!has_long_block(tag.logger_type))
        return resource_text(text_id::not_supported);
    const QString text = Remove_Nul_Chars(tag.owner_manifest_text);
    // Only a full line of 0xFF characters counts as erased. One other character, or a shorter
    // line, and the text is shown as it stands.
    const bool erased = text == QString(manifest_line_length, QChar(0xFF));
    return text.isEmpty() || erased ? not_set() : text;
}

} // namespace

QString report_text(const char* key)
{
    return language_text("TAG_REPORT", key);
}

// Only a VT451 with high security gets the special wording; its name stands alone once validated
// and has a prefix otherwise. Both of these texts end in a space, which matters when they are
// joined or compared.
QString model_designation(const TAG_INFO& tag)
{
    const bool is_vt451 = tag.logger_type == TYPE_VT451_V1 || tag.logger_type == TYPE_VT451_V2;
    if (!is_vt451 || tag.tag_security != high_security)
        return branded_model(tag.logger_type);
    return tag.hs_validation ? "VT451T HS " : resource_text(text_id::non_secure) + " VT451T HS ";
}

// The log checksum is judged only for loggers with a long block; for the others its flag is
// ignored. With no fault the joined list is an empty string.
QString checksum_faults(const TAG_INFO& tag)
{
    QStringList faults;
    if (has_long_block(tag.logger_type) && !tag.log_checksum_good)
        faults << resource_text(text_id::bad_log_checksum);
    if (tag.record_checksum_failed)
        faults << resource_text(store_text::bad_record_checksum);
    return faults.join("   ");
}

std::vector<LabelledText> mission_lines(const TAG_INFO& tag)
{
    return {
        {resource_text(text_id::summary_serial), Remove_Nul_Chars(tag.manufacturer_serial_no)},
        {resource_text(text_id::summary_tag_number), QString::number(tag.customer_tag_number)},
        {resource_text(text_id::summary_rate), interval_text(tag)},
        {resource_text(text_id::summary_readings), QString::number(tag.temperature_log_size)},
        {resource_text(text_id::summary_issued),
         Format_Local_Date(tag.start_datetime, false) + " - " + format_local_time(tag.start_datetime)},
    };
}

// The calibration line has to stay last: the information window inserts its alarm counts just
// before the final entry.
std::vector<LabelledText> alarm_lines(const TAG_INFO& tag)
{
    return {
        {resource_text(text_id::summary_low_alarm), alarm_value(tag, tag.alarm_min_temperature, tag.alarm_min_time)},
        {resource_text(text_id::summary_high_alarm), alarm_value(tag, tag.alarm_max_temperature, tag.alarm_max_time)},
        {resource_text(text_id::summary_triggered), triggered_text(tag)},
        {resource_text(text_id::calibration_due), calibration_due_text(tag)},
    };
}

std::vector<LabelledText> manifest_lines(const TAG_INFO& tag)
{
    std::vector<LabelledText> lines{{resource_text(text_id::owner_manifest), owner_manifest(tag)}};
    // The owner's line is already in the list, so its size is 1 for the first user line and
    // supplies the number without a separate counter.
    for (const QString& text : has_long_block(tag.logger_type) ? long_manifest_lines(tag) : short_manifest_lines(tag))
        lines.push_back({resource_text(text_id::user_manifest_line) + QString(" %1:").arg(lines.size()), text});
    return lines;
}

std::vector<LabelledText> statistics_lines(const TAG_INFO& tag, std::span<const TAG_READING> readings)
{
    const SOFTWARE_SETTINGS& settings = Software_Settings;
    std::vector<float> values;
    for (const TAG_READING& reading : readings) {
        // The mark of an invalid reading is an ordinary number and would distort every statistic
        // if it were let through.
        if (reading.value != invalid_reading)
            values.push_back(static_cast<float>(shown_value(reading)));
    }
    // The range is given by first and last index, so without a valid reading the last one is -1.
    // When no result comes back, the caller gets an empty list.
    const auto found = Calculate_Channel_Statistics(
        0, static_cast<int>(values.size()) - 1, {.values = values, .fahrenheit = settings.fahrenheit()},
        shown_download().legacy.temperature_readings, {.mkt_energy = settings.mkt_energy});
    std::vector<LabelledText> lines;
    if (!found)
        return lines;

    if (settings.graph_show_max)
        lines.push_back({resource_text(text_id::maximum), quantity_text(tag, found->maximum)});
    if (settings.graph_show_min)
        lines.push_back({resource_text(text_id::minimum), quantity_text(tag, found->minimum)});
    if (settings.graph_show_mean)
        lines.push_back({resource_text(text_id::mean), quantity_text(tag, found->mean)});
    if (settings.graph_show_range)
        lines.push_back({resource_text(text_id::range), distance_text(tag, found->maximum - found->minimum)});
    // The values went in as shown, so the other results need no conversion; this one is converted
    // to the display unit here.
    if (settings.graph_show_mkt && found->mkt)
        lines.push_back({report_text("MKT"), quantity_text(tag, to_display_temperature(*found->mkt))});
    // Has its own setting, so it can appear without the line above, but not when no such
    // temperature was found.
    if (settings.graph_show_ae && found->mkt)
        lines.push_back({report_text("ACTIVATION_ENERGY"), double_text(settings.mkt_energy) + " kJ/mol"});
    return lines;
}

// A process tag is headed by its unit, or by PV when the unit is empty.
QString value_heading(const TAG_INFO& tag)
{
    if (shown_download().legacy.temperature_readings)
        return "Temperature";
    const QString unit = shown_unit(tag);
    return unit.isEmpty() ? "PV" : unit;
}

// Only process values are rounded here, so 1.23456 becomes 1.235; temperatures go to value_text as
// they are.
QString quantity_text(const TAG_INFO& tag, double shown)
{
    return value_text(shown_download().legacy.temperature_readings ? shown : round_half_even(shown, most_decimals)) +
           ' ' + shown_unit(tag);
}

// The size of the distance is what counts, so the sign is dropped first. Any plus is then removed
// from the finished text, the unit included.
QString distance_text(const TAG_INFO& tag, double shown)
{
    return quantity_text(tag, std::abs(shown)).remove('+');
}

} // namespace zento
