/*
 * Writes the numbers, units, manifests and alarms of a legacy tag as text. The flags of
 * shown_download() choose between three cases, tested in the same order throughout: temperature,
 * electrical units, then engineering units. A raw reading goes through shown_value and then
 * value_text, while a set-point goes through shown_set_point inside set_point_text. The tag passed
 * in must be the one on show, since the flags and the set-point conversion come from there.
 */
#include "app/output/tag_texts.h"

#include "app/core/conversions.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/output_texts.h"
#include "app/output/text_ids.h"
#include "platform/numbers.h"

namespace zento {
namespace {

constexpr int reading_decimals = 2;
constexpr int electrical_decimals = 3;
constexpr int engineering_decimals = 6;

/// A temperature outside this range is a fault of the sensor, not an alarm.
constexpr double lowest_temperature = -40;
constexpr double highest_temperature = 280;

} // namespace

bool has_long_block(int logger_type)
{
    return logger_type == TYPE_VT451_V1 || logger_type == TYPE_VT451_V2 || is_infrared_type(logger_type);
}

QStringList short_manifest_lines(const TAG_INFO& tag)
{
    constexpr int first_length = 35;
    // Cut to the manifest's length first, so the second line takes what follows character 35 and
    // nothing beyond that length.
    const QString text = tag.manifest_text.left(manifest_text_length);
    return {Remove_Nul_Chars(text.left(first_length)), Remove_Nul_Chars(text.mid(first_length))};
}

QStringList long_manifest_lines(const TAG_INFO& tag)
{
    const auto line = [&](int index) {
        return Remove_Nul_Chars(
            tag.user_manifest_text.mid(qsizetype{index} * manifest_line_length, manifest_line_length));
    };
    return {line(0), line(1), line(2)};
}

QString shown_unit(const TAG_INFO& tag)
{
    if (shown_download().legacy.temperature_readings)
        return Get_Temperature_Unit_Text();
    return shown_download().legacy.electrical_units ? shown_download().legacy.process_units
                                                    : Remove_Nul_Chars(tag.eng_units);
}

float shown_set_point(float set_point)
{
    const ShownDownload& shown = shown_download();
    return shown.legacy.temperature_readings
               ? to_display_temperature(set_point)
               : Convert_To_Electrical_Units(set_point, shown.legacy_tag().Current_Tag_Info,
                                             shown.legacy.electrical_units);
}

double shown_value(const TAG_READING& reading)
{
    // The divisor is a double, so the fraction survives: 21500 becomes 21.5, which shows as 70.7
    // in Fahrenheit.
    const double value = reading.value / thousandths;
    if (!shown_download().legacy.temperature_readings)
        return value * shown_download().legacy.value_scale;
    return Software_Settings.fahrenheit() ? value * 1.8 + 32 : value;
}

QString value_text(double shown)
{
    if (shown_download().legacy.temperature_readings)
        return signed_text(shown, reading_decimals);
    if (shown_download().legacy.electrical_units)
        return fixed_text(shown, electrical_decimals);
    // Rounding to six decimals drops the tail that scaling leaves in a double.
    return double_text(round_half_even(shown, engineering_decimals));
}

QString set_point_text(const TAG_INFO& tag, float set_point, int temperature_decimals, const QString& gap)
{
    // Converted once here, so the branches below only format; value_text must not be given a raw
    // set-point.
    const float shown = shown_set_point(set_point);
    if (shown_download().legacy.temperature_readings)
        return signed_text(shown, temperature_decimals) + shown_unit(tag);
    if (shown_download().legacy.electrical_units)
        return value_text(shown) + shown_unit(tag);
    return single_text(shown) + gap + shown_unit(tag);
}

QString alarm_text(const TAG_READING& reading)
{
    // Compared in Celsius, before any conversion, so the limits hold whichever unit is on show.
    const double value = reading.value / thousandths;
    if (shown_download().legacy.temperature_readings && (value < lowest_temperature || value > highest_temperature))
        return {};

    // Matches the whole flag value. A trigger flag alone, or low and high flags together, falls to
    // the default and gives an empty text.
    switch (reading.alarm_flags) {
    case below_low_set_point:
        return resource_text(text_id::below_low);
    case below_low_set_point | low_alarm_triggered:
        return resource_text(text_id::low_triggered);
    case above_high_set_point:
        return resource_text(text_id::above_high);
    case above_high_set_point | high_alarm_triggered:
        return resource_text(text_id::high_triggered);
    default:
        return {};
    }
}

QString minutes_text(double interval)
{
    // Whole days are dropped before the division: 1.25 days is 108000 seconds, leaving 21600, or
    // 360 minutes. An interval of exactly one day gives 0.
    return counted_text(seconds_between(0, interval) % seconds_per_day / seconds_per_minute, text_id::minute,
                        text_id::minutes);
}

QString counted_text(qint64 count, int one_text, int many_text)
{
    // Zero takes the plural. No space is added between the number and the text.
    return QString::number(count) + resource_text(count == 1 ? one_text : many_text);
}

} // namespace zento
