#pragma once

#include "app/loggers/device_collection.h"
#include "app/shell/windows/main_window.h"

#include <memory>
#include <vector>

// What the figures of the graph windows share.

namespace zento::bench {

inline constexpr int full_log = 129'000;

/// With the program's look, texts and settings.
std::unique_ptr<frmVT450> show_main_window();

/// Lets pending layouts and paints happen.
void settle();

/// The seconds that the plot library alone takes for the same points.
struct BarePlot {
    double load = 0; ///< Creating, filling and painting it.
    double replot = 0;
};

BarePlot measure_bare_plot(const std::vector<DEVICE_READINGS>& logs, int runs);

/// The seconds of one mouse move over the chart of the graph window on show.
double read_out_seconds(int runs);

} // namespace zento::bench
