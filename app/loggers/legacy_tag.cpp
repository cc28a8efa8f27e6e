/*
 * Prepares and checks the record of a single-channel tag, and works out its default alarm limits
 * and electrical values. Process tags take their limits from text and convert through `eng_zero`
 * and `eng_span`; the other types look their limits up in a table in degrees Celsius.
 */
#include "app/loggers/legacy_tag.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "platform/numbers.h"

#include <cmath>

namespace zento {
namespace {

constexpr int default_thermistor_low = -100;
constexpr int default_thermistor_high = 1700;
constexpr float default_process_limit = 1000;

struct AlarmRange {
    int low_degc;
    int high_degc;
};

// A type without a range gives nothing, which `Get_Default_Alarm_Limit` turns into a limit of 0.
std::optional<AlarmRange> alarm_range(int logger_type)
{
    switch (logger_type) {
    case TYPE_VT450_MK1:
    case TYPE_VT450_MK2:
    case TYPE_VT451_V1:
    case TYPE_VT451_V2:
        return AlarmRange{-30, 70};
    case TYPE_VT410:
    case TYPE_VT411:
        return AlarmRange{-30, 125};
    case TYPE_VT430_V1:
    case TYPE_VT430_V2:
        return AlarmRange{-30, 140};
    case TYPE_VT61T:
    case TYPE_VT62T:
        return AlarmRange{-40, 85};
    case TYPE_VT63T:
        return AlarmRange{0, 125};
    case TYPE_VT64TH:
        return AlarmRange{-20, 85};
    case TYPE_VT65T:
    case TYPE_VT66T:
        return AlarmRange{15, 140};
    default:
        return std::nullopt;
    }
}

} // namespace

void LegacyTagDownload::clear_raw_download()
{
    Raw_Log_Bytes.clear();
    Raw_Reader_Log_Bytes.clear();
}

void Reset_Logger_Record(LegacyTagDownload& download)
{
    download.clear_raw_download();
    // This calls the `TAG_INFO` overload, not itself.
    Reset_Logger_Record(download.Current_Tag_Info);
}

void Reset_Logger_Record(TAG_INFO& tag)
{
    for (QString* text : {&tag.thermistor_name, &tag.owner_manifest_text, &tag.manifest_text, &tag.user_manifest_text,
                          &tag.eng_descriptor, &tag.manufacturer_serial_no})
        text->clear();
    tag.thermistor_scaled_int_low = default_thermistor_low;
    tag.thermistor_scaled_int_high = default_thermistor_high;
    tag.temperature_log_size = tag.reader_log_size = 0;
    tag.alarm_max_temperature = tag.alarm_min_temperature = 0;
    tag.alarm_max_time = tag.alarm_min_time = 0;
    tag.calibration_constant_1 = tag.calibration_constant_2 = 0;
    tag.eng_zero = 0;
    // With a zero of 0, a span of 1 makes `Convert_To_Electrical_Units` return its value
    // unchanged.
    tag.eng_span = 1;
    tag.hs_validation = false;
}

void Verify_Log_Checksum(LegacyTagDownload& download)
{
    // Eight bits wide so that the sum wraps at 256: bytes 200 and 100 give 44. An empty log sums
    // to 0.
    std::uint8_t sum = 0;
    for (const char byte : std::as_const(download.Raw_Log_Bytes))
        sum += static_cast<std::uint8_t>(byte);
    TAG_INFO& tag = download.Current_Tag_Info;
    tag.log_checksum_good = sum == tag.temp_log_checksum;
}

QString current_model_name(const TAG_INFO& tag)
{
    return Get_Model_Name(tag.logger_type, tag.tag_security == high_security);
}

float Get_Default_Alarm_Limit(int which, const QString& text, int logger_type)
{
    const int type = logger_type;
    if (is_process_type(type)) {
        // Text that is no number gives 1000 for the high limit and -1000 for the low one. A
        // `which` other than `high_limit` counts as low.
        const float fallback = which == high_limit ? default_process_limit : -default_process_limit;
        const auto limit = static_cast<float>(parse_number(text).value_or(fallback));
        // Keeps infinity and NaN from becoming a limit.
        return std::isfinite(limit) ? limit : 0;
    }

    const std::optional<AlarmRange> range = alarm_range(type);
    if (!range)
        return 0;
    // The high limit of a VT410 starts as 125 degrees Celsius and is converted here. Process
    // limits have already returned, without a temperature conversion.
    return to_display_temperature(static_cast<float>(which == high_limit ? range->high_degc : range->low_degc));
}

float Convert_To_Electrical_Units(float value, const TAG_INFO& tag, bool electrical_units)
{
    if (!electrical_units)
        return value;
    // With a zero of 4 and a span of 16, the value 12 gives 0.5. A span of 0 gives 0, as there is
    // nothing to divide by.
    return tag.eng_span == 0 ? 0 : (value - tag.eng_zero) / tag.eng_span;
}

} // namespace zento
