/*
 * Measures the overlay of 32 full logs: opening it, reading values out under the mouse, shifting
 * one logger in time, and the memory held. The times are set against a bare plot of the same
 * readings. The order matters: the read-out and the shift use the overlay left by the last
 * opening, and the bare plot comes after the memory figure.
 */
#include "app/core/logger_types.h"
#include "app/graph/windows/device_grid.h"
#include "app/graph/windows/overlay_window.h"
#include "app/graph/windows/time_shift_frame.h"
#include "bench/bench.h"
#include "bench/charts.h"
#include "tests/support/loggers/sample_loggers.h"

#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace zento::bench {
namespace {

constexpr int loggers = 32;
constexpr int runs = 5;

void close_overlay()
{
    // The window goes before the loggers it shows are cleared.
    unload_form<frmOverlayGraph>();
    delete_unloaded_forms();
    clear_loggers();
    settle();
}

void add_loggers(int logger_type)
{
    // Each logger gets an issue time of its own, one apart from the next.
    for (int day = 0; day < loggers; ++day)
        test::add_sample_logger(logger_type, full_log, test::sample_issue_time + day);
}

/// Replaces the overlay on show, and gives the seconds from its load to its first paint.
double open_overlay(int logger_type)
{
    close_overlay();
    add_loggers(logger_type);
    return best_seconds(1, [] {
        show_overlay_graph();
        settle();
    });
}

double shift_seconds()
{
    const frmOverlayGraph& overlay = *find_form<frmOverlayGraph>();
    // Opens the shift for a logger before the timing starts, so the figure covers only the scroll
    // steps.
    emit overlay.device_grid().shift_requested(1);
    settle();
    return best_seconds(runs, [&] {
        overlay.time_shift().scrShiftTime->triggerAction(QScrollBar::SliderSingleStepAdd);
        settle();
    });
}

void measure_loggers(const QString& name, int logger_type)
{
    const auto window = show_main_window();
    double load = std::numeric_limits<double>::max();
    // Each opening is timed once, and the shortest of five counts.
    for (int run = 0; run < runs; ++run)
        load = std::min(load, open_overlay(logger_type));
    const double read_out = read_out_seconds(runs);
    const double shift = shift_seconds();
    report(name + ".megabytes", peak_megabytes(), 600); // Before the bare plot, which needs more.

    close_overlay();
    // Closing the overlay emptied the collection, and the bare plot needs the same readings again.
    add_loggers(logger_type);
    const BarePlot bare = measure_bare_plot(Device_Readings, runs);
    report(name + ".load", load / bare.load, 3);
    report(name + ".shift", shift / bare.replot, 3);
    report(name + ".read_out", read_out / bare.replot, 0.2);
}

// Two suites rather than one, because peak memory belongs to the process and can't fall: the
// second would inherit the peak of the first.
const Suite one_channel("overlay.one_channel", [] { measure_loggers("overlay.one_channel", TYPE_VT61T); });
const Suite five_channels("overlay.five_channels", [] { measure_loggers("overlay.five_channels", TYPE_VT9000); });

} // namespace
} // namespace zento::bench
