/*
 * Times the PDF report of a full log twice over: against a plain PDF writer that draws the same
 * strings, and against a report of a tenth of the readings, to show whether the time grows in step
 * with the log.
 */
#include "app/core/texts.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/graph_pdf.h"
#include "app/output/windows/pdf_reports.h"
#include "bench/bench.h"
#include "platform/desktop.h"
#include "platform/folders.h"

#include <QPainter>
#include <QPdfWriter>

namespace zento::bench {
namespace {

constexpr int full_log = 129000;
constexpr int columns = 4;
constexpr int runs = 3;

TextTable readings(int rows)
{
    return {rows, columns, [](int row, int column) {
                // Column 1 is a time that advances a minute per row and wraps after a day: row 61
                // gives 01:01:00. The others are numbers, so row 5000 in column 2 gives 10000 %
                // 9973 / 100 = 0.27.
                return column == 1 ? QString::asprintf("01/01/2024 %02d:%02d:00", row / 60 % 24, row % 60)
                                   : QString::number(row * column % 9973 / 100.0);
            }};
}

void write_report(int rows)
{
    VT9000_Class logger;
    logger.Serial_No = "A1";
    // The graph draws nothing, which leaves the table as the main work.
    Make_Single_Graph_PDF(logger, {.graph = [](QPainter&, const QRectF&) {}, .readings = readings(rows)});
}

/// The same strings on as many pages, and nothing else.
void write_bare_pdf(int rows)
{
    constexpr int rows_per_block = 80;
    constexpr int rows_per_page = 3 * rows_per_block;

    const TextTable table = readings(rows);
    QPdfWriter writer(data_folder() + "/bare.pdf");
    writer.setResolution(254);
    QPainter painter(&writer);
    painter.setFont(QFont(print_font_family, 6));
    for (int row = 0; row < rows; ++row) {
        // The writer starts with a page already open, so row 0 must not ask for one.
        if (row > 0 && row % rows_per_page == 0)
            writer.newPage();
        // Three blocks of 80 rows stand side by side: row 100 falls in the second, at x = 570 and
        // y = 32 * 21 = 672.
        const QPoint at(row % rows_per_page / rows_per_block * 570, 32 * (row % rows_per_block + 1));
        for (int column = 1; column < columns; ++column)
            painter.drawText(at + QPoint(column == 1 ? 0 : 110 * column, 0), table.text(row + 1, column));
    }
}

void measure()
{
    install_language_files();
    // Claims success without opening anything, so no viewer starts during the runs.
    set_url_opener([](const QUrl&) { return true; });

    const double full = best_seconds(runs, [] { write_report(full_log); });
    report("pdf_report.against_bare_writer", full / best_seconds(runs, [] { write_bare_pdf(full_log); }), 2);
    // Ten times the rows may take up to twelve times as long.
    report("pdf_report.ten_times_the_readings", full / best_seconds(runs, [] { write_report(full_log / 10); }), 12);
}

const Suite suite("pdf_report", measure);

} // namespace
} // namespace zento::bench
