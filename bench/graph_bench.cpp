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
#include <vector>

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

struct ReadOuts {
    double full_log = std::numeric_limits<double>::max(); ///< The shortest over the whole log.
    double tenfold = 0;                                   ///< Over the whole log against over a tenth of it.
};

/// The read-outs over a tenth of the log and over the whole take turns, each after a load of its own. The speed of the
/// machine drifts by half and more while a suite runs (other work, the processor's clock), so each turn compares two
/// read-outs made close together, and the turn in the middle counts. Leaves the whole log on show.
ReadOuts read_out_turns(int logger_type)
{
    constexpr int turns = 5;
    constexpr int runs_per_turn = 5;
    ReadOuts seconds;
    std::vector<double> ratios;
    for (int turn = 0; turn < turns; ++turn) {
        open_graph(logger_type, full_log / 10);
        const double short_log = read_out_seconds(runs_per_turn);
        open_graph(logger_type, full_log);
        const double whole = read_out_seconds(runs_per_turn);
        seconds.full_log = std::min(seconds.full_log, whole);
        ratios.push_back(whole / short_log);
    }
    std::ranges::nth_element(ratios, ratios.begin() + turns / 2);
    seconds.tenfold = ratios[turns / 2];
    return seconds;
}

void measure_logger(const QString& name, int logger_type)
{
    const BarePlot bare = measure_bare_plot({test::sample_download(logger_type, full_log).readings}, runs);

    open_graph(logger_type, full_log / 10);
    const double short_export = export_seconds();

    double load = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run)
        load = std::min(load, open_graph(logger_type, full_log));
    const double zoom = zoom_seconds();
    const double full_export = export_seconds();

    const ReadOuts read_out = read_out_turns(logger_type);
    report(name + ".load", load / bare.load, 3);
    report(name + ".zoom", zoom / bare.replot, 3);
    report(name + ".read_out", read_out.full_log / bare.replot, 0.2);
    report(name + ".read_out_tenfold", read_out.tenfold, 1.25);
    report(name + ".csv_tenfold", full_export / short_export, 12);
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
