/*
 * Draws the report's two kinds of page, a table of readings and a graph with statistics, each
 * recorded as a QPicture. Both start with draw_heading, which fills the page down to body_top with
 * the title, summary box and signature blocks. The positions are fixed page units, so the blocks
 * do not move to make room for each other. Fonts are state of the page: draw_row uses whichever
 * was set last.
 */
#include "app/tag_report/report_pages.h"

#include "app/core/texts.h"
#include "app/output/output_texts.h"
#include "app/output/table_pages.h"
#include "app/output/text_ids.h"
#include "platform/clock.h"

#include <array>

namespace zento {
namespace {

/// Where the labels and the values of one half of the page stand.
struct Half {
    int label_x;
    int value_x;
    int right;
};

constexpr int padding = 20;
constexpr Half left_half{50, 800, 1900};
constexpr Half right_half{2000, 2800, page_right};
constexpr int right_box_left = 1940;
constexpr Half whole_width{50, 800, page_right};

constexpr int subtitle_top = 150;
constexpr int summary_box_top = 250;
constexpr int summary_top = 300;
constexpr int summary_pitch = 90;
// Leaves room for four alarm lines, at 300, 390, 480 and 570, before the faults at 660.
constexpr int faults_top = summary_top + 4 * summary_pitch;
constexpr int manifests_top = 780;
constexpr int summary_box_bottom = 1050;
constexpr int body_top = 1540;

void draw_lines(Page& page, const std::vector<LabelledText>& lines, const Half& half, int top, int pitch,
                const PageFont& font = value_font)
{
    // The font parameter applies to the values alone. After at least one line the page is left in
    // that font, so whoever draws next must set its own.
    int y = top;
    for (const LabelledText& line : lines) {
        page.set_font(label_font);
        // The width stops short of the value column: in the left half it is 800 - 50 - 20 = 730
        // units.
        page.text(half.label_x, y, line.label, half.value_x - half.label_x - padding);
        page.set_font(font);
        page.text(half.value_x, y, line.text, half.right - half.value_x - padding);
        y += pitch;
    }
}

void draw_signature_block(Page& page, int left, const Half& half, int signature_label)
{
    constexpr int box_top = 1100;
    constexpr int lines_top = 1170;
    constexpr int pitch = 120;
    constexpr int box_bottom = 1500;

    // Stands in the value column as the line to write on. The three lines fall at 1170, 1290 and
    // 1410, inside a box from 1100 to 1500.
    const QString dots(47, '.');
    page.box(left, box_top, half.right, box_bottom);
    draw_lines(page,
               {{resource_text(signature_label), dots},
                {resource_text(text_id::print_name), dots},
                {resource_text(text_id::signature_date), dots}},
               half, lines_top, pitch);
}

void draw_heading(Page& page, const TAG_INFO& tag, const QString& title)
{
    // Read once, so that the date and the time printed beside it belong to the same moment, even
    // around midnight.
    const DayNumber now = the_clock().now();
    page.set_font(title_font);
    page.text(0, 0, title, page_right);
    page.set_font(label_font);
    page.text(0, subtitle_top,
              model_designation(tag) + ' ' + resource_text(text_id::printed_on) + ' ' + weekday_date_text(now) + ' ' +
                  resource_text(text_id::at_time) + time_of(now).toString(" HH:mm:ss"));

    page.box(0, summary_box_top, page_right, summary_box_bottom);
    draw_lines(page, mission_lines(tag), left_half, summary_top, summary_pitch);
    draw_lines(page, alarm_lines(tag), right_half, summary_top, summary_pitch);
    draw_lines(page, manifest_lines(tag), whole_width, manifests_top, line_pitch, row_font);
    // A page that is to be signed must not look sound when its data is not.
    page.set_font(label_font);
    page.text(right_half.label_x, faults_top, checksum_faults(tag), page_right - right_half.label_x - padding);

    draw_signature_block(page, 0, left_half, text_id::first_signature);
    draw_signature_block(page, right_box_left, right_half, text_id::second_signature);
}

void draw_row(Page& page, const TextTable& rows, int row, int y)
{
    // Six edges bound five columns, which matches the index and four data columns of
    // TagReadingsModel::table. A sixth column would make at() throw. The first column is 600 - 100
    // - 20 = 480 units wide.
    constexpr std::array edges{100, 600, 1400, 2200, 3000, page_right};
    for (int column = 0; column < rows.columns; ++column)
        page.text(edges.at(column), y, rows.text(row, column), edges.at(column + 1) - edges.at(column) - padding);
}

} // namespace

QPicture Draw_Table_Page(const TAG_INFO& tag, const TextTable& rows, const QString& title, int number, int last_page)
{
    constexpr int rows_top = 1660;

    Page page;
    draw_heading(page, tag, title);
    page.set_font(label_font);
    // Row 0 holds the headings and is repeated on each page.
    draw_row(page, rows, 0, body_top);

    page.set_font(row_font);
    const int first = TextTable::first_row(number, tag_rows_per_page);
    // Positions count from the page's own first row, so each page starts at rows_top whatever its
    // number.
    for (int row = first; row <= rows.last_row(number, tag_rows_per_page); ++row)
        draw_row(page, rows, row, rows_top + (row - first) * line_pitch);

    draw_page_number(page, number, last_page);
    return page.finish();
}

QPicture draw_graph_page(const TAG_INFO& tag, const QString& title, const Drawing& graph,
                         const std::vector<LabelledText>& statistics)
{
    constexpr int graph_bottom = 4100;
    constexpr int statistics_top = 4170;
    /// On paper a unit is about this much taller than wide, which would distort the graph's letters and dots.
    constexpr double unit_aspect = 1.25;

    Page page;
    draw_heading(page, tag, title);

    // Saving and restoring the painter confines the stretch to the graph; without it the
    // statistics below would be widened too.
    page.painter().save();
    page.painter().scale(unit_aspect, 1);
    // The width is divided by the same factor that the painter multiplies it by, so the graph
    // still ends at page_right.
    graph(page.painter(), QRectF(0, body_top, page_right / unit_aspect, graph_bottom - body_top));
    page.painter().restore();

    // Rounds up, so the left half takes the odd line: five statistics split into three and two,
    // and none gives two empty halves.
    const auto middle = statistics.begin() + (std::ssize(statistics) + 1) / 2;
    draw_lines(page, {statistics.begin(), middle}, left_half, statistics_top, summary_pitch);
    draw_lines(page, {middle, statistics.end()}, right_half, statistics_top, summary_pitch);
    return page.finish();
}

} // namespace zento
