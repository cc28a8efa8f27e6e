#include "app/tag_report/tag_analysis.h"

#include "app/output/tag_texts.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

/// Its thousandths still fit a reading.
constexpr double largest_value = 2e6;

/// Follows the run of readings beyond one set-point.
class AlarmWatch {
public:
    /// A delay of 0 switches the alarm off.
    AlarmWatch(int delay, int beyond_flag, int triggered_flag)
        : delay_(delay), beyond_flag_(beyond_flag), triggered_flag_(triggered_flag)
    {
    }

    int flags_for(bool beyond)
    {
        run_ = beyond && delay_ != 0 ? run_ + 1 : 0;
        if (run_ == 0)
            return 0;
        if (run_ <= delay_)
            return beyond_flag_;
        count_.events += run_ == delay_ + 1;
        ++count_.readings;
        return beyond_flag_ | triggered_flag_;
    }

    AlarmCount count() const { return count_; }

private:
    int delay_;
    int beyond_flag_;
    int triggered_flag_;
    int run_ = 0;
    AlarmCount count_;
};

/// The value in the unit of the set-points. Nothing when the reading is invalid, or its scaling is.
std::optional<double> process_value(const TAG_INFO& tag, std::optional<double> measured, ReadingUnits units)
{
    if (!measured)
        return std::nullopt;
    const double value = units == ReadingUnits::Celsius ? *measured : tag.eng_zero + tag.eng_span * *measured;
    return std::isfinite(static_cast<float>(value)) ? std::optional(value) : std::nullopt;
}

float scale_for(const TAG_INFO& tag, const DecodedLog& log, ReadingUnits units)
{
    float scale = 1;
    if (units != ReadingUnits::Engineering)
        return scale;
    for (const std::optional<double>& measured : log) {
        while (std::abs(process_value(tag, measured, units).value_or(0)) / scale > largest_value)
            scale *= 10;
    }
    return scale;
}

std::int32_t stored_value(double value, float scale)
{
    const int stored = round_to_int(value / scale * thousandths);
    // A real value must not pass for the mark of an invalid one.
    return stored == invalid_reading ? stored + 1 : stored;
}

/// A log that rolled over has lost its beginning, so it is dated from its end.
DayNumber first_reading_date(const TAG_INFO& tag, std::size_t count)
{
    if (tag.rollover_occured)
        return tag.end_datetime - (static_cast<double>(count) - 1) * tag.sample_rate;
    return add_seconds(tag.start_datetime, tag.delay_start_period) + tag.sample_rate;
}

} // namespace

TagAnalysis analyse_log(const TAG_INFO& tag, const DecodedLog& log, ReadingUnits units)
{
    TagAnalysis analysis{.value_scale = scale_for(tag, log, units)};
    AlarmWatch low(tag.alarm_min_time, below_low_set_point, low_alarm_triggered);
    AlarmWatch high(tag.alarm_max_time, above_high_set_point, high_alarm_triggered);
    const DayNumber first_date = first_reading_date(tag, log.size());

    for (std::size_t index = 0; index < log.size(); ++index) {
        TAG_READING reading{.value = invalid_reading,
                            .date = first_date + static_cast<double>(index) * tag.sample_rate};
        if (const auto value = process_value(tag, log[index], units)) {
            // Set-points are singles: compared as a double, a value right on one could seem to pass it.
            const auto level = static_cast<float>(*value);
            reading.value =
                stored_value(units == ReadingUnits::Electrical ? *log[index] : *value, analysis.value_scale);
            reading.alarm_flags =
                low.flags_for(level < tag.alarm_min_temperature) | high.flags_for(level > tag.alarm_max_temperature);
        }
        analysis.readings.push_back(reading);
    }
    analysis.low = low.count();
    analysis.high = high.count();
    return analysis;
}

} // namespace zento
