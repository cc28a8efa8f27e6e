/*
 * Prints an overlay of several loggers on one page: first the front that graph reports share, then
 * a legend above the signature boxes. The legend's rows and type shrink together as rows are
 * added, because the room for them is fixed.
 */
#include "app/output/overlay_pdf.h"

#include "app/core/texts.h"
#include "app/output/report_pdf.h"

#include <algorithm>

namespace zento {
namespace {

constexpr int legend_left = 250;
constexpr int legend_top = 1850;
constexpr int legend_room = signature_boxes_top - 15 - legend_top;
constexpr int column_step = 300;
constexpr int column_gap = 15;
constexpr int tallest_row = 40;
constexpr int largest_points = 7;
constexpr double units_per_point = 254.0 / 72;

void draw_legend(PdfDocument& pdf, const std::vector<OverlayLegendRow>& rows)
{
    const bool any_shifted = std::ranges::any_of(rows, &OverlayLegendRow::shifted);
    // The note takes a line of its own, and the minimum of 1 keeps the division below from failing
    // on an empty legend.
    const int lines = std::max(1, int(rows.size()) + (any_shifted ? 1 : 0));
    const int step = std::min(tallest_row, legend_room / lines);
    // Type must fit the row: a step of 20 gives 20 / 3.53 = 5.67, cut to 5 points, while 25 or
    // more gives the full 7.
    const int points = std::min(largest_points, int(step / units_per_point));
    const auto set_font = [&](bool marked) {
        pdf.set_font(points, marked ? Weight::Bold : Weight::Regular, marked ? Qt::red : Qt::black);
    };

    int y = legend_top;
    for (const OverlayLegendRow& row : rows) {
        for (int column = 0; column < row.cells.size(); ++column) {
            const bool marked = row.shifted && column == row.cells.size() - 1;
            set_font(marked);
            pdf.text(legend_left + column * column_step, y, row.cells[column] + (marked ? " *" : ""),
                     column_step - column_gap);
        }
        y += step;
    }
    if (any_shifted) {
        set_font(true);
        pdf.text(legend_left, y, "* " + language_text("OVERLAY_GRAPH", "TIME_OFFSET_APPLIED"));
    }
}

} // namespace

void draw_overlay_graph_pdf(PdfDocument& pdf, const Logger& first_logger, const OverlayReport& report)
{
    draw_report_front(pdf, first_logger, report.graph, 1);
    draw_legend(pdf, report.legend);
}

} // namespace zento
