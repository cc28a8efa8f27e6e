#include "app/graph/channel_statistics.h"

#include "app/core/settings.h"
#include "app/graph/axes.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

QString lethality_text(float minutes)
{
    return Software_Settings.lethality_type == LETHALITY_A0 ? fixed_value_text(double(minutes) * seconds_per_minute, 1)
                                                            : fixed_value_text(minutes, 3);
}

std::optional<StatisticsTexts> texts_of(const GraphTrace& trace, const ChannelStatistics& statistics,
                                        const ChartRange* view)
{
    const int scale = trace.info->GraphScale;
    const float maximum = to_shown(scale, statistics.maximum);
    const float minimum = to_shown(scale, statistics.minimum);
    if (view && (minimum > view->high || view->low > maximum))
        return std::nullopt;

    const int decimals = trace.decimals;
    const bool has_lethality = trace.measures_temperature() && Software_Settings.lethality_enabled;
    return StatisticsTexts{fixed_value_text(maximum, decimals),
                           fixed_value_text(minimum, decimals),
                           fixed_value_text(to_shown(scale, statistics.mean), decimals),
                           fixed_value_text(maximum - minimum, decimals),
                           statistics.mkt ? fixed_value_text(to_shown(scale, *statistics.mkt), 2)
                                          : value_text(std::nullopt, 0),
                           has_lethality ? lethality_text(statistics.lethality) : value_text(std::nullopt, 0)};
}

} // namespace

std::vector<std::optional<StatisticsTexts>> statistics_in_view(const GraphData& data,
                                                               const std::optional<ChartZoom>& zoom)
{
    const std::vector<DayNumber>& dates = *data.dates;
    const int first = zoom ? last_reading_by(dates, zoom->dates.low) : 0;
    const int last = zoom ? last_reading_by(dates, zoom->dates.high) : data.reading_count() - 1;
    const double minutes = dates.size() < 2 ? 0 : round_half_even(std::abs(dates[1] - dates[0]) * minutes_per_day, 5);
    const StatisticsSettings settings{Software_Settings.mkt_energy, configured_lethality()};

    std::vector<std::optional<StatisticsTexts>> texts(data.traces.size());
    for (std::size_t subset = 0; subset < texts.size(); ++subset) {
        const GraphTrace& trace = data.traces[subset];
        if (zoom && !zoom->values.at(trace.axis))
            continue;
        const ChartRange* view = zoom ? &*zoom->values[trace.axis] : nullptr;
        if (const auto statistics = Calculate_Channel_Statistics(first, last, {trace.readings, false, minutes},
                                                                 trace.measures_temperature(), settings))
            texts[subset] = texts_of(trace, *statistics, view);
    }
    return texts;
}

} // namespace zento
