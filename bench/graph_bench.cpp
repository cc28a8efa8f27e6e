#include "app/core/settings.h"
#include "app/graph/windows/graph_window.h"
#include "app/loggers/shown_download.h"
#include "bench/bench.h"
#include "bench/charts.h"
#include "platform/chart.h"
#include "tests/support/loggers/sample_loggers.h"

#include <QDir>

#include <algorithm>
#include <ctime>
#include <limits>

namespace zento::bench {
namespace {

constexpr int runs = 9;

/// Replaces the graph on show, and gives the seconds from its load to its first paint.
double open_graph(int logger_type, int readings)
{
    unload_form<frmNewGraph>();
    delete_unloaded_forms();
    clear_loggers();
    settle();
    test::add_sample_logger(logger_type, readings);
    shown_download().data_in_file = true;
    return best_seconds(1, [] {
        show_multi_trace_graph();
        settle();
    });
}

double zoom_seconds()
{
    Chart& chart = find_form<frmNewGraph>()->chart();
    const ChartRange dates = chart.scene().shown_dates();
    ChartZoom zoom{{dates.low + dates.size() / 20, dates.high - dates.size() / 20}, {}};
    for (int axis = 0; axis < std::ssize(chart.scene().axes); ++axis)
        zoom.values.emplace_back(chart.scene().shown_values(axis));
    return best_seconds(runs, [&] {
        chart.zoom_to(zoom);
        settle();
    });
}

/// Processor time, because waiting for the disk does not grow with the log.
double export_seconds()
{
    const QString path = QDir(qEnvironmentVariable("ZENTO_HOME")).filePath("export.csv");
    std::clock_t best = std::numeric_limits<std::clock_t>::max();
    for (int run = 0; run < 5; ++run) {
        const std::clock_t start = std::clock();
        find_form<frmNewGraph>()->transfer_Table_to_CSV(path);
        best = std::min(best, std::clock() - start);
    }
    return double(best) / CLOCKS_PER_SEC;
}

void measure_logger(const QString& name, int logger_type)
{
    const BarePlot bare = measure_bare_plot({test::sample_download(logger_type, full_log).readings}, runs);

    open_graph(logger_type, full_log / 10);
    const double short_read_out = read_out_seconds(runs);
    const double short_export = export_seconds();

    double load = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run)
        load = std::min(load, open_graph(logger_type, full_log));
    const double read_out = read_out_seconds(runs);

    report(name + ".load", load / bare.load, 3);
    report(name + ".zoom", zoom_seconds() / bare.replot, 3);
    report(name + ".read_out", read_out / bare.replot, 0.2);
    report(name + ".read_out_tenfold", read_out / short_read_out, 1.25);
    report(name + ".csv_tenfold", export_seconds() / short_export, 12);
}

void measure()
{
    const auto window = show_main_window();
    Software_Settings.lethality_enabled = true;

    measure_logger("graph.one_channel", TYPE_VT61T);
    measure_logger("graph.five_channels", TYPE_VT9000);
    report("graph.megabytes", peak_megabytes(), 200);
}

const Suite suite("graph", measure);

} // namespace
} // namespace zento::bench
