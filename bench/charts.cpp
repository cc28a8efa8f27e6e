/*
 * Supplies the graph suites with a main window to work in and with times to compare against. The
 * bare plot draws the same readings with the plot library alone, at the same size as the main
 * window, and the read-out time comes from mouse moves sent to the open chart. Both rely on
 * settle() or event processing inside the timed work, so that painting is counted too.
 */
#include "bench/charts.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/windows/chart_window.h"
#include "app/shell/windows/look.h"
#include "bench/bench.h"
#include "platform/chart.h"

#include <QApplication>
#include <QMouseEvent>

#include <qcustomplot.h>

namespace zento::bench {
namespace {

constexpr QSize screen(1280, 720);

void fill_bare(QCustomPlot& plot, const std::vector<DEVICE_READINGS>& logs)
{
    for (const DEVICE_READINGS& readings : logs) {
        const QList<double> dates(readings.reading_dates.begin(), readings.reading_dates.end());
        for (const std::vector<float>& values : readings.channel_values) {
            // Channels without values get no graph. The last argument tells the library that the
            // dates already ascend, which spares it the sorting.
            if (!values.empty())
                plot.addGraph()->setData(dates, QList<double>(values.begin(), values.end()), true);
        }
    }
    plot.rescaleAxes();
    plot.resize(screen);
    plot.show();
    settle();
}

} // namespace

std::unique_ptr<frmVT450> show_main_window()
{
    install_language_files();
    Init_Config();
    apply_program_look();
    auto window = std::make_unique<frmVT450>();
    window->resize(screen);
    window->show();
    return window;
}

void settle()
{
    // Handling an event can post others, such as a paint after a layout, so one pass may not be
    // enough.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

BarePlot measure_bare_plot(const std::vector<DEVICE_READINGS>& logs, int runs)
{
    BarePlot seconds;
    seconds.load = best_seconds(runs, [&] {
        QCustomPlot plot;
        fill_bare(plot, logs);
    });
    // Filled outside the timed work, so the second figure holds the replot alone.
    QCustomPlot plot;
    fill_bare(plot, logs);
    seconds.replot = best_seconds(runs, [&] {
        plot.replot(QCustomPlot::rpQueuedRefresh);
        settle();
    });
    return seconds;
}

double read_out_seconds(int runs)
{
    constexpr int moves = 200;
    // Needs a chart window on show.
    Chart& chart = find_form<ChartWindow>()->chart();
    const double seconds = best_seconds(runs, [&] {
        for (int step = 0; step < moves; ++step) {
            // The pointer goes from x = 200 to 200 + 4 * 199 = 996, a new place at each step.
            const QPointF point(200 + 4 * step, 200);
            QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, {}, {});
            QApplication::sendEvent(&chart, &move);
            QApplication::processEvents();
        }
    });
    return seconds / moves;
}

} // namespace zento::bench
