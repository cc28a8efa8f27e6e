/*
 * Draws single pages of two kinds of table, graph readings and the record browser's files, and
 * returns each as a finished picture. The caller picks the page number and supplies the last one,
 * which is only printed, not checked. TextTable turns the page number into a range of rows, and
 * the texts of those rows are fetched as they are drawn. Row 0 goes through the same draw_row as
 * the data, so headings and values share their columns.
 */
#include "app/output/table_pages.h"

#include "app/core/local_dates.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/output/output_texts.h"
#include "app/output/text_ids.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace zento {
namespace {

constexpr int column_gap = 20;
constexpr int footer_y = 4360;
constexpr int page_number_x = 1900;

/// A page's heading, after the company name of the configuration when one is set.
QString headed_by_company(const QString& heading)
{
    // NULs go before the trim, so a name made only of NULs and blanks counts as not set and adds
    // no gap before the heading.
    const QString company = Remove_Nul_Chars(Software_Settings.company_name).trimmed();
    return company.isEmpty() ? heading : company + "    " + heading;
}

QString page_number_text(int number, int last_page)
{
    return QString("Page %1 of %2").arg(number).arg(last_page);
}

namespace readings_page {

constexpr PageFont bold{.height = 60, .width = 23, .bold = true};
constexpr PageFont normal{.height = 60, .width = 21};

constexpr int bottom = 4450;
constexpr int left = 100;
constexpr int date_x = 300;
constexpr int values_x = 950;
constexpr int values_width = 2500;
constexpr int widest_step = 400;

constexpr int title_y = 60;
constexpr int headings_y = 180;
constexpr int rows_y = 270;
constexpr int page_number_y = 4306;

void draw_row(Page& page, const TextTable& readings, int row, int y)
{
    // Column 0 is the margin and column 1 the date, so two columns hold no values. The lower limit
    // of 1 avoids a division by zero when the table has nothing else.
    const int value_columns = std::max(1, readings.columns - 2);
    // Five value columns would get 500 units each and are held to 400; ten get 250, of which 230
    // are for text and 20 for the gap.
    const int step = std::min(widest_step, round_to_int(double{values_width} / value_columns));
    page.text(date_x, y, readings.text(row, 1), values_x - date_x - column_gap);
    for (int column = 2; column < readings.columns; ++column)
        page.text(values_x + step * (column - 2), y, readings.text(row, column), step - column_gap);
}

} // namespace readings_page

namespace file_list_page {

// Column n runs from edge n - 1 to edge n, less the gap: column 3 starts at 700 and is 480 wide.
// Ten edges therefore make nine columns.
constexpr std::array column_edges{0, 300, 700, 1200, 1700, 2100, 2300, 2550, 2800, page_units.width()};

constexpr int date_y = 150;
constexpr int headings_y = 270;
constexpr int rows_y = 390;

void draw_row(Page& page, const TextTable& files, int row, int y)
{
    // The limit keeps column_edges[column] inside the array when the table has more columns than
    // there are edges.
    const int columns = std::min(files.columns, static_cast<int>(column_edges.size()));
    for (int column = 1; column < columns; ++column) {
        const int x = column_edges[column - 1];
        page.text(x, y, Remove_Nul_Chars(files.text(row, column)), column_edges[column] - x - column_gap);
    }
}

} // namespace file_list_page

} // namespace

void draw_page_number(Page& page, int number, int last_page)
{
    page.set_font(value_font);
    page.text(page_number_x, footer_y, page_number_text(number, last_page));
}

QPicture Render_Table_Print_Page(const TextTable& readings, const QString& title, int number, int last_page)
{
    using namespace readings_page;

    Page page;
    page.box(0, 0, page_right, bottom);
    page.set_font(bold);
    page.text(left, title_y, headed_by_company(title), page_right - 2 * left);
    draw_row(page, readings, 0, headings_y);

    page.set_font(normal);
    const int first = TextTable::first_row(number, readings_per_page);
    // Page 2 starts at row 67 and ends at row 132 or the last data row. An empty table gives 1 to
    // 0, so only headings and footer print. The 66th row lies at 270 + 65 * 60 = 4170, above the
    // page number at 4306; more rows or a larger pitch must keep that room.
    for (int row = first; row <= readings.last_row(number, readings_per_page); ++row) {
        const int y = rows_y + (row - first) * line_pitch;
        page.text(left, y, QString::number(row), date_x - left - column_gap);
        draw_row(page, readings, row, y);
    }

    page.text(left, page_number_y, page_number_text(number, last_page));
    page.text(left, footer_y,
              language_text("PDF_PRINTING", "PRINT_DATE") + ' ' +
                  weekday_date_text(the_clock().now(), QLocale::ShortFormat) + "  " +
                  format_local_time(the_clock().now()));
    return page.finish();
}

QPicture Draw_File_List_Page(const TextTable& files, int number, int last_page)
{
    using namespace file_list_page;

    Page page;
    page.set_font(title_font);
    page.text(0, 0, headed_by_company(resource_text(text_id::file_list_title)));
    page.set_font(label_font);
    page.text(0, date_y,
              weekday_date_text(the_clock().now()) + "  " + resource_text(text_id::at_time) + "  " +
                  format_local_time(the_clock().now()));
    draw_row(page, files, 0, headings_y);

    page.set_font(row_font);
    const int first = TextTable::first_row(number, files_per_page);
    for (int row = first; row <= files.last_row(number, files_per_page); ++row)
        draw_row(page, files, row, rows_y + (row - first) * line_pitch);

    draw_page_number(page, number, last_page);
    return page.finish();
}

} // namespace zento
