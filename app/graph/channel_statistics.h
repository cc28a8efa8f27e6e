#pragma once

#include "app/graph/graph_data.h"

#include <optional>
#include <vector>

namespace zento {

/// One channel's statistics as the tree shows them.
struct StatisticsTexts {
    QString maximum;
    QString minimum;
    QString mean;
    QString deviation;
    QString mkt;
    QString lethality;
};

/// By subset, over the zoomed span or else the whole log. Nothing for a trace that has no reading in view.
std::vector<std::optional<StatisticsTexts>> statistics_in_view(const GraphData& data,
                                                               const std::optional<ChartZoom>& zoom);

} // namespace zento
