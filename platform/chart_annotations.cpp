/*
 * Places and paints what lies on top of a chart's traces: level lines, notes with their labels,
 * cursors and the zoom rectangle. Dates and values become pixels through the ChartGeometry passed
 * in, so that geometry must belong to the layout being painted. place_notes() works out the note
 * positions and paint_notes_and_cursors() draws them, computing them afresh at each call; nothing
 * is kept in between.
 */
#include "platform/chart_annotations.h"

#include "platform/chart_style.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

using chart_style::shade;

constexpr double label_padding = 5;
constexpr double leader = 16;
constexpr int rows_tried = 6;
constexpr QColor label_back(255, 255, 255, 210);

QSizeF label_size(const ChartLook& look, const QString& text)
{
    const QFontMetricsF metrics(chart_style::font(look));
    return {std::ceil(metrics.horizontalAdvance(text)) + 2 * label_padding, std::ceil(metrics.height()) + 4};
}

// Pulls the rectangle in from the right and bottom first and from the left and top last, so one
// larger than the area keeps its top left corner in view. Rounding to half pixels keeps one-pixel
// outlines sharp: in an area from 50 to 450, a label 80 wide at 400 goes to 370 and then 370.5.
QRectF kept_inside(QRectF rect, const QRectF& area)
{
    rect.moveLeft(std::floor(std::max(area.left(), std::min(rect.left(), area.right() - rect.width()))) + 0.5);
    rect.moveTop(std::floor(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height()))) + 0.5);
    return rect;
}

// Tries right above, right below, left above and left below the point, then the same four further
// away. With a label 20 high the distances are 16, 38, 60 and so on. When all 24 places are taken,
// the last one is used although it overlaps.
QRectF free_place(QPointF point, QSizeF size, const QRectF& area, const std::vector<PlacedNote>& taken)
{
    QRectF candidate;
    for (int row = 0; row < rows_tried; ++row) {
        const double distance = leader + row * (size.height() + 2);
        for (const double x : {leader, -leader - size.width()}) {
            for (const double y : {-distance - size.height(), distance}) {
                candidate = kept_inside({point + QPointF(x, y), size}, area);
                const auto in_the_way = [&](const PlacedNote& other) { return other.label.intersects(candidate); };
                // Keeping a label inside the area can push it back over its own point, so that is
                // checked as well as the other labels.
                if (!candidate.contains(point) && std::ranges::none_of(taken, in_the_way))
                    return candidate;
            }
        }
    }
    return candidate;
}

void paint_note(QPainter& painter, const ChartLook& look, const PlacedNote& placed)
{
    const QRectF& label = placed.label;
    painter.setPen(QPen(shade(look, placed.note->colour), 1));
    // The line ends at the spot of the label nearest to the point; it has no length when a label
    // placed by hand covers the point.
    painter.drawLine(placed.point, QPointF(std::clamp(placed.point.x(), label.left(), label.right()),
                                           std::clamp(placed.point.y(), label.top(), label.bottom())));
    painter.setBrush(label_back);
    painter.drawEllipse(placed.point, 3, 3);
    painter.drawRoundedRect(label, 3, 3);
    painter.setPen(shade(look, placed.note->colour.darker(140)));
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, placed.note->text);
}

void paint_cursor(QPainter& painter, const ChartLook& look, const ChartGeometry& geometry, const ChartCursor& cursor)
{
    const double x = std::floor(geometry.x_of(cursor.date)) + 0.5;
    const QColor colour = shade(look, cursor.colour);
    painter.setPen(QPen(colour, look.line_width));
    painter.drawLine(QLineF(x, geometry.plot.top(), x, geometry.plot.bottom()));

    QRectF flag({}, label_size(look, cursor.label) - QSizeF(0, 3));
    // The flag stands on the top edge of the plot, in the strip that plan_frame() reserves when
    // the scene has cursors.
    flag.moveCenter({x, geometry.plot.top() - flag.height() / 2});
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(flag, 3, 3);
    painter.setPen(Qt::white);
    painter.drawText(flag, Qt::AlignCenter, cursor.label);
}

} // namespace

std::vector<PlacedNote> place_notes(const ChartScene& scene, const ChartGeometry& geometry)
{
    std::vector<PlacedNote> placed;
    for (const ChartNote& note : scene.notes) {
        const ChartBand* band = geometry.band_of(note.axis);
        if (!band)
            continue;
        const auto pixel = [&](QPointF place) { return QPointF(geometry.x_of(place.x()), band->y_of(place.y())); };
        const QPointF point = pixel(note.point);
        // The sum is not finite as soon as either coordinate is not, so one test covers both. The
        // two spare pixels keep notes that sit right on the band's edge.
        if (!std::isfinite(point.x() + point.y()) || !band->rect.adjusted(-2, -2, 2, 2).contains(point))
            continue;

        QRectF label({}, label_size(scene.look, note.text));
        // A place set by hand is a date and a value on the note's axis, so the label moves with
        // the plot on zooming. It may cover other labels; only automatic ones give way, and only
        // to notes earlier in the list.
        if (note.label_place) {
            label.moveCenter(pixel(*note.label_place));
            label = kept_inside(label, geometry.plot);
        } else {
            label = free_place(point, label.size(), geometry.plot, placed);
        }
        // Points into scene.notes, so the result is valid only until that list changes.
        placed.push_back({&note, point, label});
    }
    return placed;
}

void paint_levels(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry)
{
    painter.setFont(chart_style::font(scene.look));
    std::vector<QRectF> labels;
    for (const ChartLevel& level : scene.levels) {
        const ChartBand* band = geometry.band_of(level.axis);
        if (!band || !band->values.contains(level.value))
            continue;
        const double y = band->y_of(level.value);
        const QColor colour = shade(scene.look, level.colour);
        painter.setPen(
            QPen(colour, level.dashed ? 1.2 : 1.6, level.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(band->rect.left(), y, band->rect.right(), y));
        if (level.label.isEmpty())
            continue;

        QRectF label({band->rect.left() + label_padding, 0}, label_size(scene.look, level.label) - QSizeF(0, 4));
        label.moveBottom(y - 2);
        // A label that would rise more than its padding above the band goes under its line
        // instead.
        if (label.top() < band->rect.top() - label_padding)
            label.moveTop(y + 2);
        // Levels of nearly equal value get their labels side by side: the later one moves right
        // past those it meets.
        for (const QRectF& other : labels) {
            if (other.intersects(label))
                label.moveLeft(other.right() + label_padding);
        }
        labels.push_back(label);
        painter.fillRect(label, label_back);
        painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, level.label);
    }
}

void paint_notes_and_cursors(QPainter& painter, const ChartScene& scene, const ChartGeometry& geometry)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(chart_style::font(scene.look));
    for (const ChartCursor& cursor : scene.cursors) {
        if (geometry.dates.contains(cursor.date))
            paint_cursor(painter, scene.look, geometry, cursor);
    }
    for (const PlacedNote& placed : place_notes(scene, geometry))
        paint_note(painter, scene.look, placed);
}

void paint_rubber_band(QPainter& painter, const QRectF& area)
{
    if (area.isEmpty())
        return;
    QColor fill = chart_style::accent;
    fill.setAlpha(36);
    painter.setPen(QPen(chart_style::accent, 1));
    painter.setBrush(fill);
    // Whole pixels plus a half keep the thin outline sharp.
    painter.drawRect(QRectF(area.toRect()).translated(0.5, 0.5));
}

} // namespace zento
