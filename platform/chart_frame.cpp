/*
 * Plans and paints what surrounds the bands of a chart: titles, table, legend and axis titles.
 * plan_frame() takes strips off the canvas from the top and from the bottom and leaves the rest to
 * the bands through the margins; paint_frame() fills the strips once the bands have their final
 * rectangles. Text is measured again while painting, so both calls need the same scene and look,
 * and a font changed in one must be changed in the other. An empty rectangle in ChartFrame means
 * that the part is not shown.
 */
#include "platform/chart_frame.h"

#include "platform/chart_style.h"
#include "platform/chart_traces.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zento {
namespace {

using chart_style::shade;

constexpr double edge = 8;
constexpr double cell_padding = 7;
constexpr double legend_sample = 22;
constexpr double widest_upright_title = 104;
constexpr int least_lines_with_footer = 8;
constexpr int smallest_table_font = 9;
constexpr QColor table_back(245, 255, 255);
constexpr QColor table_heading_back(0xe8, 0xee, 0xf5);

QFont title_font(const ChartLook& look)
{
    return chart_style::font(look, 4, QFont::Bold);
}

QFont strong_font(const ChartLook& look)
{
    return chart_style::font(look, 0, QFont::Bold);
}

// Measures with the painter's current font, so that must be set first. The extra pixel keeps
// rounding from shortening a text that just fits.
void paint_text(QPainter& painter, const QRectF& rect, int alignment, const QString& text)
{
    painter.drawText(rect, alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width() + 1));
}

QString axis_title(const ChartScene& scene, int axis)
{
    // A scene may show a band whose axis number has no entry in the list; it then has no title.
    return axis < std::ssize(scene.axes) ? scene.axes[axis].title : QString();
}

int legend_columns(double width, double entry_width)
{
    // 600 pixels with entries 130 wide give 4 columns; an entry wider than the room still gets
    // one.
    return std::max(1, int(width / entry_width));
}

// Every entry gets the width of the widest label, so the columns line up. With no visible trace
// the legend stays empty.
void plan_legend(ChartFrame& frame, const ChartScene& scene, const QSize& canvas)
{
    const QFontMetricsF metrics(chart_style::font(scene.look));
    int entries = 0;
    for (const ChartTrace& trace : scene.traces) {
        if (trace.visible) {
            ++entries;
            frame.legend_entry_width =
                std::max(frame.legend_entry_width, legend_sample + metrics.horizontalAdvance(trace.label) + 2 * edge);
        }
    }
    if (entries == 0)
        return;
    // No more columns than entries, so that a short legend is centred by its real width.
    const int columns = std::min(entries, legend_columns(canvas.width() - 2 * edge, frame.legend_entry_width));
    const int most_rows = std::max(1, int(canvas.height() / 3.0 / metrics.height()));
    // Rounds up: 9 entries in 4 columns need (9 + 3) / 4 = 3 rows. The legend may take a third of
    // the canvas height at most, or one row if that is more.
    const double height = std::min(most_rows, (entries + columns - 1) / columns) * metrics.height();
    const double width = columns * frame.legend_entry_width;
    frame.legend = {(canvas.width() - width) / 2, canvas.height() - edge / 2 - height, width, height};
}

void paint_legend(QPainter& painter, const ChartScene& scene, const ChartFrame& frame)
{
    painter.setFont(chart_style::font(scene.look));
    const double height = QFontMetricsF(painter.font()).height();
    // The planned width is an exact multiple of the entry width; the extra pixel keeps the
    // division from falling just short and losing a column.
    const int columns = legend_columns(frame.legend.width() + 1, frame.legend_entry_width);
    int entry = 0;
    for (int i = 0; i < std::ssize(scene.traces); ++i) {
        const ChartTrace& trace = scene.traces[i];
        if (!trace.visible)
            continue;
        const int column = entry % columns;
        const int row = entry / columns;
        const QRectF cell(frame.legend.left() + column * frame.legend_entry_width, frame.legend.top() + row * height,
                          frame.legend_entry_width, height);
        // Rows beyond the planned height are left out, and later entries would lie no higher.
        if (cell.center().y() > frame.legend.bottom())
            return;
        const QLineF sample(cell.left(), cell.center().y(), cell.left() + legend_sample - 5, cell.center().y());
        painter.setPen(
            QPen(shade(scene.look, trace.colour), scene.look.monochrome ? 1.3 : 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(sample);
        // Goes by the number of the trace, not of the entry, so hiding another trace does not
        // change the symbol.
        if (scene.look.monochrome)
            paint_trace_symbol(painter, i, sample.center());
        painter.setPen(shade(scene.look, chart_style::ink));
        paint_text(painter, cell.adjusted(legend_sample, 0, 0, 0), Qt::AlignLeft, trace.label);
        ++entry;
    }
}

struct TableFonts {
    QFont heading;
    QFont body;
};

// Row 0 is the heading and has its own font. The table must not be empty, and each row needs as
// many cells as the first.
double table_width(const ChartTable& table, const TableFonts& fonts)
{
    double width = 0;
    for (std::size_t column = 0; column < table.front().size(); ++column) {
        double widest = 0;
        for (std::size_t row = 0; row < table.size(); ++row) {
            const QFontMetricsF metrics(row == 0 ? fonts.heading : fonts.body);
            widest = std::max(widest, metrics.horizontalAdvance(table[row].at(column).text));
        }
        width += widest + 2 * cell_padding;
    }
    return width;
}

/// A table that is too wide is set a little smaller before any of its text is cut.
TableFonts table_fonts(const ChartScene& scene, double room)
{
    // Goes down one size at a time and ends at the smallest font even if the table is still too
    // wide; column_widths() deals with the rest. The empty table is tested first because
    // table_width() reads its first row, and plan_frame() calls this without a table too.
    for (int smaller = 0;; ++smaller) {
        TableFonts fonts{chart_style::font(scene.look, -smaller, QFont::Bold), chart_style::font(scene.look, -smaller)};
        if (scene.table.empty() || fonts.body.pixelSize() <= smallest_table_font ||
            table_width(scene.table, fonts) <= room)
            return fonts;
    }
}

/// Where the table is still too wide, long headings give way first, so that the values stay whole.
std::vector<double> column_widths(const ChartScene& scene, const TableFonts& fonts, double room)
{
    const QFontMetricsF heading(fonts.heading);
    const QFontMetricsF body(fonts.body);
    const std::size_t columns = scene.table.front().size();
    // The width that a column's values need, at least 42 pixels; `extra` is what its heading would
    // need beyond that.
    std::vector<double> least(columns, 6 * cell_padding);
    std::vector<double> extra(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        for (std::size_t row = 1; row < scene.table.size(); ++row)
            least[column] =
                std::max(least[column], body.horizontalAdvance(scene.table[row].at(column).text) + 2 * cell_padding);
        extra[column] =
            std::max(0.0, heading.horizontalAdvance(scene.table[0][column].text) + 2 * cell_padding - least[column]);
    }
    const double needed = std::accumulate(least.begin(), least.end(), 0.0);
    // With 300 pixels of room, 200 needed by the values and 150 more by the headings, each heading
    // gets 100 / 150 of its extra width. The tiny start value avoids dividing by zero when no
    // heading needs more.
    const double share = std::clamp((room - needed) / std::accumulate(extra.begin(), extra.end(), 1e-6), 0.0, 1.0);
    for (std::size_t column = 0; column < columns; ++column)
        least[column] = least[column] * std::min(1.0, room / needed) + extra[column] * share;
    return least;
}

void paint_table(QPainter& painter, const ChartScene& scene, const QRectF& room)
{
    // The room is as wide as the one plan_frame() measured with, so the same font size comes out
    // and the rows fit the planned height.
    const TableFonts fonts = table_fonts(scene, room.width());
    const std::vector<double> widths = column_widths(scene, fonts, room.width());
    const double width = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double height = room.height() / double(scene.table.size());
    const QRectF box(std::floor(room.center().x() - width / 2) + 0.5, std::floor(room.top()) + 0.5, std::ceil(width),
                     room.height());
    painter.fillRect(box, scene.look.monochrome ? Qt::white : table_back);
    painter.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), height)), table_heading_back);

    for (std::size_t row = 0; row < scene.table.size(); ++row) {
        painter.setFont(row == 0 ? fonts.heading : fonts.body);
        QRectF cell(box.left(), box.top() + double(row) * height, 0, height);
        for (std::size_t column = 0; column < widths.size(); ++column) {
            cell.setWidth(widths[column]);
            painter.setPen(shade(scene.look, scene.table[row][column].colour));
            paint_text(painter, cell.adjusted(2, 0, -2, 0), Qt::AlignHCenter, scene.table[row][column].text);
            cell.moveLeft(cell.right());
        }
    }
    painter.setPen(QPen(chart_style::axis_line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 2, 2);
}

void paint_axis_title(QPainter& painter, const QString& title, const ChartBand& band, const ChartFrame& frame)
{
    const QRectF gutter(edge, band.rect.top(), frame.margins.left() - edge - 4, band.rect.height());
    if (frame.upright_axis_titles) {
        // An upright title may reach a little beyond its band, into the gap to the next one.
        const QRectF room = gutter.adjusted(0, -4, 0, 4);
        const int wrapped = Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap;
        // A title that needs two lines breaks before its unit, not inside it.
        const QFontMetricsF metrics(painter.font());
        const QString lines =
            metrics.horizontalAdvance(title) > room.width() ? QString(title).replace(" (", "\n(") : title;
        const QRectF needed = metrics.boundingRect(room, wrapped, lines);
        // If the wrapped title does not fit its room, it goes on one line, cut with an ellipsis.
        if (needed.height() <= room.height() && needed.width() <= room.width())
            painter.drawText(room, wrapped, lines);
        else
            paint_text(painter, room, Qt::AlignRight, title);
        return;
    }
    painter.save();
    // After the turn, x runs up the canvas and y to the right, so the gutter's height becomes the
    // text's width.
    painter.translate(gutter.bottomLeft());
    painter.rotate(-90);
    paint_text(painter, {0, 0, gutter.height(), gutter.width()}, Qt::AlignHCenter, title);
    painter.restore();
}

} // namespace

ChartFrame plan_frame(const ChartScene& scene, const QSize& canvas)
{
    const QFontMetricsF metrics(strong_font(scene.look));
    const double line = std::ceil(metrics.height());
    ChartFrame frame;

    double top = edge / 2;
    // Hands out the next strip from the top. An unwanted one has no height and moves nothing, so
    // the strips below close up.
    const auto take = [&](bool wanted, double height) {
        const QRectF rect(edge, top, canvas.width() - 2 * edge, wanted ? height : 0);
        top += wanted ? height + 2 : 0;
        return rect;
    };
    frame.title = take(!scene.title.isEmpty(), QFontMetricsF(title_font(scene.look)).height() + 2);
    frame.subtitle = take(!scene.subtitle.isEmpty(), line);
    const double table_line = std::ceil(QFontMetricsF(table_fonts(scene, canvas.width() - 2 * edge).heading).height());
    // One row per table line, in the font that the table will really be painted with.
    frame.table = take(!scene.table.empty(), (table_line + 1) * double(scene.table.size()));
    // The cursors' flags stand above the plot, so a scene with cursors gets a line of text for
    // them.
    top += scene.cursors.empty() ? edge : line + 4;

    // On a very low canvas, what lies under the bands gives way.
    const bool has_footer = canvas.height() - top >= least_lines_with_footer * line;
    if (scene.look.legend && has_footer)
        plan_legend(frame, scene, canvas);
    double bottom = frame.legend.isEmpty() ? canvas.height() - edge / 2 : frame.legend.top() - 2;
    if (!scene.time_title.isEmpty() && has_footer) {
        bottom -= line;
        frame.time_title = {0, bottom, double(canvas.width()), line};
    }

    const std::vector<int> axes = scene.shown_axes();
    double widest = 0;
    for (const int axis : axes)
        widest = std::max(widest, metrics.horizontalAdvance(axis_title(scene, axis)));
    frame.upright_axis_titles = axes.size() > 1 && widest > (bottom - top - 2 * line) / double(axes.size()) - 2 * edge;
    // Upright titles share a capped gutter, and longer ones are wrapped or cut when painted;
    // sideways ones need just a line's height.
    const double gutter = frame.upright_axis_titles ? std::min(widest + 2, widest_upright_title) : line;

    // The right margin is 0 because each band brings its own.
    frame.margins = QMargins(int(edge + gutter + 5), int(top), 0, int(canvas.height() - bottom));
    return frame;
}

void paint_frame(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry, const ChartFrame& frame)
{
    painter.setPen(shade(scene.look, chart_style::ink));
    painter.setFont(title_font(scene.look));
    paint_text(painter, frame.title, Qt::AlignHCenter, scene.title);

    // The same font that plan_frame() measured the axis titles with.
    painter.setFont(strong_font(scene.look));
    for (const ChartBand& band : geometry.bands)
        paint_axis_title(painter, axis_title(scene, band.axis), band, frame);
    // Centred under the plot, not under the whole canvas, so only the row's height comes from the
    // plan.
    if (const QRectF& row = frame.time_title; !row.isEmpty())
        paint_text(painter, {geometry.plot.left(), row.top(), geometry.plot.width(), row.height()}, Qt::AlignHCenter,
                   scene.time_title);

    painter.setPen(shade(scene.look, chart_style::quiet_ink));
    painter.setFont(chart_style::font(scene.look));
    paint_text(painter, frame.subtitle, Qt::AlignHCenter, scene.subtitle);

    if (!scene.table.empty())
        paint_table(painter, scene, frame.table);
    if (!frame.legend.isEmpty())
        paint_legend(painter, scene, frame);
}

} // namespace zento
