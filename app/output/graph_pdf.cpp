/*
 * Draws the printed report of one logger: a front page with graph, logger details and statistics,
 * then pages with the readings in side-by-side blocks. The layout is worked out from the number of
 * columns, and both the page count and the drawing use it, so the numbers on the front page agree
 * with those that follow. Text goes into fixed positions on the page, with a width limit in the
 * tables. The font stays set on the document between calls, so each part chooses its own before it
 * draws.
 */
#include "app/output/graph_pdf.h"

#include "app/core/settings.h"
#include "app/loggers/logger.h"
#include "app/output/report_pdf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zento {
namespace {

constexpr int table_points = 6;
constexpr int table_left = 130;
/// Between a cell's text and the lines on either side of it.
constexpr int cell_padding = 5;

constexpr int rows_per_block = 80;
constexpr int date_step = 220;
constexpr int widest_value_step = 110;
constexpr int block_gap = 130;
constexpr int headings_top = 200;
constexpr int row_step = 32;

/// Readings run down a block, then on to the next block of the page.
struct BlockLayout {
    // The fields must stay in this order: the constructor calls pitch() to set blocks_per_page,
    // and pitch() needs value_columns and value_step to be ready.
    int value_columns;
    int value_step = widest_value_step;
    int blocks_per_page;

    // Two columns are taken off, the unused column 0 and the date. A table with columns = 6 has 4
    // value columns and a pitch of 220 + 4 * 110 + 130 = 790.
    explicit BlockLayout(const TextTable& readings)
        : value_columns(std::max(0, readings.columns - 2)), blocks_per_page(PdfDocument::width / pitch())
    {
        // Not even one block fits at full width, so a single block is squeezed between the two
        // margins. This happens only with value columns present, so the division is not by zero.
        if (blocks_per_page == 0) {
            blocks_per_page = 1;
            value_step = (PdfDocument::width - 2 * table_left - date_step) / value_columns;
        }
    }

    int pitch() const { return date_step + value_columns * value_step + block_gap; }
    int rows_per_page() const { return blocks_per_page * rows_per_block; }
    /// From the block's left; the column after the last gives its right end.
    int offset(int column) const { return column == 1 ? 0 : date_step + (column - 2) * value_step; }
};

void draw_reading(PdfDocument& pdf, const TextTable& readings, const BlockLayout& layout, int row, QPoint at)
{
    for (int column = 1; column < readings.columns; ++column) {
        // The gap to the next column less the padding on both sides: 220 - 10 = 210 for the date,
        // 110 - 10 = 100 for a value at full width.
        const int room = layout.offset(column + 1) - layout.offset(column) - 2 * cell_padding;
        pdf.text(at.x() + layout.offset(column), at.y(), readings.text(row, column), room);
    }
}

void draw_block(PdfDocument& pdf, const TextTable& readings, const BlockLayout& layout, int x, int first_row)
{
    // Rows count from 1, so with 100 rows the block that starts at row 81 gets 100 - 81 + 1 = 20.
    const int rows = std::min(rows_per_block, readings.data_rows - first_row + 1);
    pdf.set_font(table_points, Weight::Bold);
    // Row 0 of the table holds the headings.
    draw_reading(pdf, readings, layout, 0, {x, headings_top});
    pdf.set_font(table_points);
    for (int line = 0; line < rows; ++line)
        draw_reading(pdf, readings, layout, first_row + line, {x, headings_top + (line + 1) * row_step});

    const int left = x - cell_padding;
    // The grid starts below the headings, at 200 + 32 - 5 = 227, and so leaves them outside it.
    const int top = headings_top + row_step - cell_padding;
    // One line more than there are rows, to close the grid at the bottom.
    for (int line = 0; line <= rows; ++line)
        pdf.line(left, top + line * row_step, left + layout.offset(readings.columns), top + line * row_step);
    for (int column = 1; column <= readings.columns; ++column)
        pdf.line(left + layout.offset(column), top, left + layout.offset(column), top + rows * row_step);
}

void draw_logger_information(PdfDocument& pdf, const GraphReport& report)
{
    constexpr int left = 180;
    constexpr int right = 1080;
    constexpr int top = 1900;
    constexpr int step = 48;

    pdf.set_font(7);
    pdf.text(left, top, report.type);
    pdf.text(right, top, report.serial);
    pdf.text(left, top + step, report.reading_count);
    if (Software_Settings.cal_interval_months != 0)
        pdf.text(right, top + step, report.calibration);
    pdf.text(left, top + 2 * step, report.manifest, PdfDocument::width - 2 * left);
    pdf.text(left, top + 3 * step, report.sample_rate);
}

using ColumnEdges = std::vector<int>;

/// The last column is the alarm state. When that reports a bad checksum it is too long to narrow and stay legible, so
/// it borrows room from the input type.
ColumnEdges statistics_edges(const PdfDocument& pdf, const GraphReport& report)
{
    constexpr std::array usual{125, 285, 475, 1025, 1175, 1325, 1475, 1625, 1725, 1825, 1925};
    constexpr int input_type_end = 3;
    constexpr int alarm_room = 100 - 2 * cell_padding;
    constexpr int most_borrowed = 200;

    int borrowed = 0;
    for (const StatisticsRow& channel : report.channels) {
        // Each channel needs at least one cell, as last() must not be called on an empty list.
        const auto needed = static_cast<int>(std::ceil(pdf.text_width(channel.cells.last())));
        // The lower bound is the amount borrowed so far, so the widest alarm text wins. A width of
        // 170 needs 170 - 90 = 80 more, and nothing goes beyond 200.
        borrowed = std::clamp(needed - alarm_room, borrowed, most_borrowed);
    }

    ColumnEdges edges(usual.begin(), usual.end());
    // A table of n columns has n + 1 edges, so a report without the lethality column drops the
    // last edge.
    edges.resize(std::min<std::size_t>(edges.size(), report.statistics_headings.size() + 1));
    // The edges from the end of the input type move left, but the final one stays, so only the
    // input type shrinks and only the alarm state grows.
    for (int edge = input_type_end; edge < std::ssize(edges) - 1; ++edge)
        edges[edge] -= borrowed;
    return edges;
}

void draw_statistics_texts(PdfDocument& pdf, const ColumnEdges& edges, const QStringList& cells, int y)
{
    for (int column = 0; column < std::ssize(edges) - 1; ++column) {
        const int room = edges[column + 1] - edges[column] - 2 * cell_padding;
        // value() gives an empty text for a missing cell, so a short row is drawn without reading
        // past its end.
        pdf.text(edges[column] + cell_padding, y, cells.value(column), room);
    }
}

void draw_statistics(PdfDocument& pdf, const GraphReport& report)
{
    constexpr int heading_y = 2144;
    constexpr int boxes_top = 2174;
    constexpr int text_inset = 10;
    constexpr int tallest_row = 50;
    constexpr int room = signature_boxes_top - 2 * text_inset - boxes_top;

    // Must come before the edges are worked out, because text_width() is given no font of its own.
    pdf.set_font(table_points);
    const ColumnEdges edges = statistics_edges(pdf, report);
    draw_statistics_texts(pdf, edges, report.statistics_headings, heading_y);

    // Many channels share the room above the signature boxes by getting lower rows. The lower
    // limit of 1 avoids a division by zero when there are no channels.
    const int step = std::min(tallest_row, room / std::max(1, static_cast<int>(report.channels.size())));
    int top = boxes_top;
    for (const StatisticsRow& channel : report.channels) {
        pdf.set_font(table_points, Weight::Regular, channel.colour);
        draw_statistics_texts(pdf, edges, channel.cells, top + text_inset);
        for (int column = 0; column < std::ssize(edges) - 1; ++column)
            pdf.rectangle(edges[column], top, edges[column + 1], top + step);
        top += step;
    }
}

} // namespace

int count_data_pages(const TextTable& readings)
{
    return readings.data_rows == 0 ? 0 : readings.page_count(BlockLayout(readings).rows_per_page());
}

void Draw_Pdf_Data_Table(PdfDocument& pdf, const TextTable& readings, const QString& owner_manifest)
{
    const BlockLayout layout(readings);
    const int last_page = 1 + count_data_pages(readings);
    // The row carries on across blocks and pages: 200 readings start blocks at rows 1, 81 and 161.
    int row = 1;
    for (int page = 2; page <= last_page; ++page) {
        pdf.new_page();
        Draw_Pdf_Header(pdf, page, last_page, owner_manifest);
        for (int block = 0; block < layout.blocks_per_page && row <= readings.data_rows; ++block) {
            draw_block(pdf, readings, layout, table_left + block * layout.pitch(), row);
            row += rows_per_block;
        }
        Draw_Pdf_Footer(pdf, page, last_page);
    }
}

void draw_single_graph_pdf(PdfDocument& pdf, const Logger& logger, const GraphReport& report)
{
    // The front page comes first and already needs the total, so the data pages are counted before
    // they are drawn.
    draw_report_front(pdf, logger, report.graph, 1 + count_data_pages(report.readings));
    draw_logger_information(pdf, report);
    draw_statistics(pdf, report);
    Draw_Pdf_Data_Table(pdf, report.readings, logger.OwnerManifestText);
}

} // namespace zento
