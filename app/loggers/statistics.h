#pragma once

#include "platform/dates.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zento {

/// No lethality sum goes beyond seven days.
inline constexpr double most_lethality_minutes = 10080;

/// The constants of F0, PU, A0 or a custom lethality, in degrees Celsius.
struct Lethality {
    double reference = 121.11;
    double z = 10;
    double minimum = 90; ///< Colder readings add nothing.
};

/// The values of one channel as they are shown.
struct ChannelSamples {
    std::span<const float> values;
    bool fahrenheit = false; ///< Sums always run in degrees Celsius.
    double minutes_per_reading = 0;
};

struct StatisticsSettings {
    double mkt_energy = 83.144; ///< kJ/mol
};

struct ChannelStatistics {
    float maximum = 0; ///< These three are in the unit shown.
    float minimum = 0;
    float mean = 0;
    std::optional<float> mkt; ///< Degrees Celsius; temperatures only.
};

/// Over the readings `first` to `last`, both included and in either order. Nothing when the range holds no reading.
std::optional<ChannelStatistics> Calculate_Channel_Statistics(int first, int last, const ChannelSamples& samples,
                                                              bool is_temperature, const StatisticsSettings& settings);

/// Minutes of lethality, and whether the sum reached its limit and stopped there.
struct LethalitySum {
    double minutes = 0;
    bool limited = false; ///< The true sum is at least `most_lethality_minutes`.
};

/// The one lethality of a channel. Each pair of neighbouring readings whose second is `first` to `last` counts for
/// the real time between their dates, at the mean of the two, so a gap in the log counts for as long as it lasted.
LethalitySum lethality_of_pairs(std::span<const DayNumber> dates, std::span<const float> values, bool fahrenheit,
                                int first, int last, const Lethality& lethality);

/// Seconds for which the mean of a pair of readings from `first` to `last` is at or above the threshold.
std::int64_t seconds_above(int first, int last, const ChannelSamples& samples, double threshold_celsius);

/// For each reading, the lethality since the first, by the same rule.
std::vector<LethalitySum> accumulated_lethality(std::span<const DayNumber> dates, std::span<const float> values,
                                                bool fahrenheit, const Lethality& lethality);

struct ReadingIndex {
    int previous = 0; ///< Not below 0.
    int index = 0;    ///< The first reading at or after the date, else the last.
};

ReadingIndex Get_Reading_Index_From_Date(std::span<const DayNumber> dates, DayNumber date);

/// The last reading at or before the date, else 0.
int last_reading_by(std::span<const DayNumber> dates, DayNumber date);

/// The value on the line between the readings around the date; beyond the log, its first or last reading.
/// Nothing for an empty log.
std::optional<double> Trace_Value_At_Date(std::span<const DayNumber> dates, std::span<const float> values,
                                          DayNumber date);

} // namespace zento
