/*
 * Finds a channel its Y axis and its custom-unit scale by looking at the channels already placed.
 */
#include "app/loggers/graph_settings.h"

#include <algorithm>

namespace zento {

int Get_Yaxis_Index_For_Graph_Scale(std::span<const Graph_Information> graph_info, int graph_scale)
{
    int next_free = 1;
    for (const Graph_Information& channel : graph_info) {
        if (channel.YaxisIndex == 0)
            continue;
        if (channel.ShowOnGraph && channel.GraphScale == graph_scale)
            return channel.YaxisIndex;
        // A hidden channel is never matched above, but its axis number still counts as taken.
        next_free = std::max(next_free, channel.YaxisIndex + 1);
    }
    return next_free;
}

int Get_Custom_Units_Graph_Scale(std::span<const Graph_Information> graph_info, const QString& unit_text)
{
    for (int scale = scale_first_custom_unit; scale < scale_other_custom_units; ++scale) {
        const auto owner = std::ranges::find(graph_info, scale, &Graph_Information::GraphScale);
        // With "bar" on 8 and "psi" on 9, "psi" gives 9 and "kPa" gives 10.
        if (owner == graph_info.end() || owner->Custom_Units == unit_text)
            return scale;
    }
    return scale_other_custom_units;
}

} // namespace zento
