#include "app/graph/channel_statistics.h"

#include "app/core/settings.h"
#include "app/graph/axes.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

constexpr int mkt_decimals = 2;

QString lethality_text(const LethalitySum& sum)
{
    const double minutes = round_half_even(sum.minutes, 3);
    return limit_mark(sum) + (Software_Settings.lethality_type == LETHALITY_A0
                                  ? fixed_value_text(minutes * seconds_per_minute, 1)
                                  : fixed_value_text(minutes, 3));
}

std::optional<StatisticsTexts> texts_of(const GraphTrace& trace, const ChannelStatistics& statistics,
                                        const std::optional<LethalitySum>& lethality, const ChartRange* view)
{
    const int scale = trace.info->GraphScale;
    const float maximum = to_shown(scale, statistics.maximum);
    const float minimum = to_shown(scale, statistics.minimum);
    if (view && (minimum > view->high || view->low > maximum))
        return std::nullopt;

    // Rounded in the unit shown, and written without the zeros that end them.
    const int decimals = statistics_decimals(trace.info->InputType);
    return StatisticsTexts{value_text(maximum, decimals),
                           value_text(minimum, decimals),
                           value_text(to_shown(scale, statistics.mean), decimals),
                           value_text(maximum - minimum, decimals),
                           statistics.mkt ? value_text(to_shown(scale, *statistics.mkt), mkt_decimals)
                                          : value_text(std::nullopt, 0),
                           lethality ? lethality_text(*lethality) : value_text(std::nullopt, 0)};
}

} // namespace

std::vector<std::optional<StatisticsTexts>> statistics_in_view(const GraphData& data,
                                                               const std::optional<ChartZoom>& zoom)
{
    const std::vector<DayNumber>& dates = *data.dates;
    const int first = zoom ? last_reading_by(dates, zoom->dates.low) : 0;
    const int last = zoom ? last_reading_by(dates, zoom->dates.high) : data.reading_count() - 1;
    const StatisticsSettings settings{Software_Settings.mkt_energy};
    const std::optional<Lethality> lethality = configured_lethality();

    std::vector<std::optional<StatisticsTexts>> texts(data.traces.size());
    for (std::size_t subset = 0; subset < texts.size(); ++subset) {
        const GraphTrace& trace = data.traces[subset];
        if (zoom && !zoom->values.at(trace.axis))
            continue;
        const ChartRange* view = zoom ? &*zoom->values[trace.axis] : nullptr;
        const auto statistics =
            Calculate_Channel_Statistics(first, last, {trace.readings, false}, trace.measures_temperature(), settings);
        if (!statistics)
            continue;
        // The pair that ends at the first reading in view counts too.
        std::optional<LethalitySum> sum;
        if (lethality && trace.measures_temperature())
            sum = trace_lethality(data, trace, first, last, *lethality);
        texts[subset] = texts_of(trace, *statistics, sum, view);
    }
    return texts;
}

} // namespace zento
