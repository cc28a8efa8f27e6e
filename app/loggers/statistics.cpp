/*
 * Computes figures over a channel's readings: extremes and means, lethality, time above a
 * threshold, and values looked up by date. Lethality and time above work on pairs of neighbouring
 * readings, each judged by its mean in Celsius. The range sum and the running sum share the same
 * pair and capping helpers, so they agree. The date lookups search by bisection and therefore need
 * dates in ascending order.
 */
#include "app/loggers/statistics.h"

#include "app/core/conversions.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zento {
namespace {

constexpr double gas_constant = 0.0083144; // kJ/(mol K)
constexpr double zero_celsius = 273.15;
constexpr double same_moment = 0.005 / seconds_per_day; // Day numbers do not hold whole seconds exactly.

float celsius(float value, bool fahrenheit)
{
    return fahrenheit ? Convert_F_To_C(value) : value;
}

// `second` must be at least 1. The mean is taken in the shown unit and converted once.
float pair_temperature(std::span<const float> values, int second, bool fahrenheit)
{
    return celsius((values[second - 1] + values[second]) / 2, fahrenheit);
}

/// The lethality of the pair of readings that ends at `second`.
double pair_lethality(std::span<const DayNumber> dates, std::span<const float> values, bool fahrenheit, int second,
                      const Lethality& lethality)
{
    constexpr double rounding_reach = 0.001; // Rounding is slow, and most logs never get near the limit.
    // Written as negated comparisons so that a NaN mean also adds nothing. With a minimum of 90, a
    // mean of 89.9996 passes the coarse test, rounds to 90.000 and counts.
    const float temperature = pair_temperature(values, second, fahrenheit);
    // A mean exactly at the limit counts, although its halves may not add up to it exactly.
    if (!(temperature >= lethality.minimum - rounding_reach) ||
        !(float(round_half_even(temperature, 3)) >= float(lethality.minimum)))
        return 0;
    const double minutes = std::abs(double(seconds_between(dates[second - 1], dates[second]))) / seconds_per_minute;
    // Ten to the power of (temperature - reference) / z: with reference 121.11 and z 10, a minute
    // at 111.11 counts as 0.1.
    const double term = minutes * std::exp(std::numbers::ln10 * (temperature - lethality.reference) / lethality.z);
    // A z of zero can give NaN, which would spoil the whole sum, or infinity, which the cap
    // absorbs.
    return std::isnan(term) ? 0 : std::min(term, most_lethality_minutes);
}

LethalitySum add_pair(LethalitySum sum, double term)
{
    // Reaching the limit exactly also sets the flag: 10000 plus 100 gives 10080, limited.
    sum.minutes += term;
    if (sum.minutes >= most_lethality_minutes)
        return {most_lethality_minutes, true};
    return sum;
}

std::optional<float> mean_kinetic_temperature(std::span<const float> values, bool fahrenheit, double energy)
{
    const double activation = energy / gas_constant;
    double sum = 0;
    int count = 0;
    for (const float value : values) {
        if (std::isfinite(value)) {
            // Warm readings weigh more: with an energy of 83.144, readings of 20 and 30 give about
            // 26.3, not 25.
            sum += std::exp(-activation / (celsius(value, fahrenheit) + zero_celsius));
            ++count;
        }
    }
    const double kelvin = activation / -std::log(sum / count);
    // Without a finite reading, 0 / 0 makes this NaN, so the result is empty.
    if (!std::isfinite(kelvin) || kelvin <= 0)
        return std::nullopt;
    return float(round_half_even(kelvin - zero_celsius, 2));
}

} // namespace

std::optional<ChannelStatistics> Calculate_Channel_Statistics(int first, int last, const ChannelSamples& samples,
                                                              bool is_temperature, const StatisticsSettings& settings)
{
    if (last < first)
        std::swap(first, last);
    // Clamping keeps the subspan within the data: 0 to 500 over 100 values becomes 0 to 99, and an
    // empty channel ends at -1 and returns nothing.
    first = std::max(first, 0);
    last = std::min(last, int(samples.values.size()) - 1);
    if (last < first)
        return std::nullopt;

    const std::span<const float> range = samples.values.subspan(first, last - first + 1);
    float minimum = std::numeric_limits<float>::max();
    float maximum = -minimum;
    double sum = 0;
    int count = 0;
    for (const float value : range) {
        if (!std::isfinite(value))
            continue;
        maximum = std::max(maximum, value);
        minimum = std::min(minimum, value);
        sum += value;
        ++count;
    }
    if (count == 0)
        return std::nullopt;

    ChannelStatistics statistics{maximum, minimum, float(sum / count), {}};
    if (is_temperature)
        statistics.mkt = mean_kinetic_temperature(range, samples.fahrenheit, settings.mkt_energy);
    return statistics;
}

LethalitySum lethality_of_pairs(std::span<const DayNumber> dates, std::span<const float> values, bool fahrenheit,
                                int first, int last, const Lethality& lethality)
{
    LethalitySum sum;
    last = std::min(last, int(std::min(dates.size(), values.size())) - 1);
    // Reading 0 has no predecessor, so pairs start at 1. A `first` of 5 includes the pair 4 and 5.
    for (int i = std::max(first, 1); i <= last && !sum.limited; ++i)
        sum = add_pair(sum, pair_lethality(dates, values, fahrenheit, i, lethality));
    return sum;
}

std::int64_t seconds_above(int first, int last, const ChannelSamples& samples, double threshold_celsius)
{
    double seconds = 0;
    // Both readings of a pair lie within the range here: 2 to 5 gives three pairs. Nothing is
    // clamped, so the caller must pass valid indices.
    for (int i = first + 1; i <= last; ++i) {
        if (pair_temperature(samples.values, i, samples.fahrenheit) >= threshold_celsius)
            seconds = round_half_even(seconds + samples.minutes_per_reading * seconds_per_minute);
    }
    return std::int64_t(seconds);
}

std::vector<LethalitySum> accumulated_lethality(std::span<const DayNumber> dates, std::span<const float> values,
                                                bool fahrenheit, const Lethality& lethality)
{
    std::vector<LethalitySum> sums(std::min(dates.size(), values.size()));
    // Element 0 stays zero, and once a sum is limited it is carried unchanged to the end.
    for (int i = 1; i < std::ssize(sums); ++i)
        sums[i] = sums[i - 1].limited ? sums[i - 1]
                                      : add_pair(sums[i - 1], pair_lethality(dates, values, fahrenheit, i, lethality));
    return sums;
}

ReadingIndex Get_Reading_Index_From_Date(std::span<const DayNumber> dates, DayNumber date)
{
    if (dates.empty())
        return {};
    // Leaving the last date out of the search makes it the fallback. For dates 10, 11 and 12, a
    // date of 11.5 gives 1 and 2, as does 20, while 5 gives 0 and 0.
    const int index = int(std::lower_bound(dates.begin(), dates.end() - 1, date - same_moment) - dates.begin());
    return {std::max(index - 1, 0), index};
}

int last_reading_by(std::span<const DayNumber> dates, DayNumber date)
{
    return std::max(int(std::ranges::upper_bound(dates, date + same_moment) - dates.begin()) - 1, 0);
}

std::optional<double> Trace_Value_At_Date(std::span<const DayNumber> dates, std::span<const float> values,
                                          DayNumber date)
{
    if (dates.empty() || values.size() < dates.size())
        return std::nullopt;
    const auto [previous, index] = Get_Reading_Index_From_Date(dates, date);
    double value = values[index];
    // Before the first reading both indices are 0, so the second test prevents a division by zero.
    // Halfway between values 4 and 8 the result is 6.
    if (date < dates[index] - same_moment && dates[index] > dates[previous]) {
        const double share = (date - dates[previous]) / (dates[index] - dates[previous]);
        value = std::lerp(double(values[previous]), value, share);
    }
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace zento
