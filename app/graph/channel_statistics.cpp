/*
 * Turns the readings in view into the figures shown for each channel. statistics_in_view first
 * finds the span of readings that the zoom covers, then queues the sums of each trace as separate
 * jobs, runs them together, and finally has texts_of convert, round and format the results one
 * trace at a time. Each job writes to its own place in a vector that is sized beforehand, so the
 * jobs need no lock.
 */
#include "app/graph/channel_statistics.h"

#include "app/core/settings.h"
#include "app/graph/axes.h"
#include "platform/at_once.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zento {
namespace {

constexpr int mkt_decimals = 2;

// The minutes are rounded before they become seconds, so both forms come from the same figure:
// 0.0144 minutes becomes 0.014 and then 0.8 seconds, where the unrounded sum would give 0.9.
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
    // The view is in the unit shown, so the extremes are converted before this test. A trace that
    // only touches the edge stays: with extremes 2 and 8, a view from 8 to 12 keeps it and one
    // from 9 to 12 drops it.
    if (view && (minimum > view->high || view->low > maximum))
        return std::nullopt;

    // Rounded in the unit shown and written with the same decimals, so that the figures of a row agree: the range is
    // the shown maximum less the shown minimum.
    const int decimals = statistics_decimals(trace.info->InputType);
    const auto figure = [decimals](float value) { return round_half_away(value, decimals); };
    const QString mkt =
        statistics.mkt ? fixed_value_text(round_half_away(to_shown(scale, *statistics.mkt), mkt_decimals), mkt_decimals)
                       : value_text(std::nullopt, 0);
    // The fields are filled by position, so their order must follow StatisticsTexts. With two
    // decimals, 25.126 and 20.004 give 25.13 and 20.00 and a range of 5.13, not the 5.12 of the
    // unrounded difference.
    return StatisticsTexts{fixed_value_text(figure(maximum), decimals),
                           fixed_value_text(figure(minimum), decimals),
                           fixed_value_text(figure(to_shown(scale, statistics.mean)), decimals),
                           fixed_value_text(figure(maximum) - figure(minimum), decimals),
                           mkt,
                           lethality ? lethality_text(*lethality) : value_text(std::nullopt, 0)};
}

} // namespace

std::vector<std::optional<StatisticsTexts>> statistics_in_view(const GraphData& data,
                                                               const std::optional<ChartZoom>& zoom)
{
    const std::vector<DayNumber>& dates = *data.dates;
    // Both indices are inclusive: without a zoom, a log of 100 readings runs from 0 to 99.
    const int first = zoom ? last_reading_by(dates, zoom->dates.low) : 0;
    const int last = zoom ? last_reading_by(dates, zoom->dates.high) : data.reading_count() - 1;
    const StatisticsSettings settings{Software_Settings.mkt_energy};
    const std::optional<Lethality> lethality = configured_lethality();

    // The channels' sums are worked out at once, a long log's take long enough to be felt on each zoom.
    struct Sums {
        std::optional<ChannelStatistics> statistics;
        std::optional<LethalitySum> lethality;
    };
    std::vector<Sums> sums(data.traces.size());
    std::vector<std::function<void()>> work;
    for (std::size_t subset = 0; subset < sums.size(); ++subset) {
        const GraphTrace& trace = data.traces[subset];
        if (zoom && !zoom->values.at(trace.axis))
            continue;
        const bool temperature = trace.measures_temperature();
        // The loop's own variables are copied because they are gone by the time the job runs. What
        // is captured by reference lives until the function returns, so at_once must have finished
        // every job before the sums are read.
        work.emplace_back([&, subset, temperature] {
            sums[subset].statistics =
                Calculate_Channel_Statistics(first, last, {data.traces[subset].readings, false}, temperature, settings);
        });
        // The pair that ends at the first reading in view counts too.
        if (lethality && temperature)
            work.emplace_back([&, subset] {
                sums[subset].lethality = trace_lethality(data, data.traces[subset], first, last, *lethality);
            });
    }
    at_once(work.size(), [&](std::size_t part) { work[part](); });

    std::vector<std::optional<StatisticsTexts>> texts(data.traces.size());
    for (std::size_t subset = 0; subset < texts.size(); ++subset) {
        // A channel on an axis that the zoom leaves out has no sums.
        if (!sums[subset].statistics)
            continue;
        // A trace with sums passed the axis test above, so under a zoom its axis has a value range
        // to point to.
        const ChartRange* view = zoom ? &*zoom->values[data.traces[subset].axis] : nullptr;
        texts[subset] = texts_of(data.traces[subset], *sums[subset].statistics, sums[subset].lethality, view);
    }
    return texts;
}

} // namespace zento
