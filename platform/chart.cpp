/*
 * Holds a chart's contents in scene_ and leaves layout and painting to canvas_, which was given
 * the scene at construction. The setters change the scene and then tell the canvas: invalidate
 * where the layout may change, a plain update where a repaint is enough. Axes and traces are known
 * by the index that their add method returns. Pictures go through the same canvas, drawn onto
 * another device with the legend switched on for that time if asked.
 */
#include "platform/chart.h"

#include "platform/chart_annotations.h"
#include "platform/chart_canvas.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <utility>

namespace zento {
namespace {

// Pictures are laid out at about this size and then scaled, so that their text keeps its proportion.
constexpr QSizeF picture_layout_size(1000, 560);

/// Turns the legend on while a picture is taken.
class LegendForPicture {
public:
    LegendForPicture(ChartLook& look, Chart::Legend legend) : look_(look), shown_(look.legend)
    {
        // Never turns off a legend that is already shown.
        look.legend = shown_ || legend == Chart::Legend::Always;
    }
    // Puts the user's setting back even when drawing throws.
    ~LegendForPicture() { look_.legend = shown_; }

private:
    ChartLook& look_;
    bool shown_;
};

// Takes the smaller ratio so that the layout fits both ways: 2000 by 1120 gives 2, and 2000 by 560
// gives 1.
double picture_scale(const QSizeF& size)
{
    return std::min(size.width() / picture_layout_size.width(), size.height() / picture_layout_size.height());
}

} // namespace

Chart::Chart(QWidget* parent) : QWidget(parent), canvas_(ChartCanvas::create(scene_, this))
{
    // Makes move events arrive while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Right clicks then reach the widget as ordinary mouse events.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Chart::~Chart() = default;

void Chart::clear()
{
    gesture_ = Gesture::None;
    // The look outlives the reset; the contents and the zoom do not. Indices handed out earlier
    // are void from here on.
    const ChartLook look = scene_.look;
    scene_ = {};
    set_look(look);
}

void Chart::set_title(const QString& title)
{
    scene_.title = title;
    canvas_->invalidate();
}

void Chart::set_subtitle(const QString& subtitle)
{
    scene_.subtitle = subtitle;
    canvas_->invalidate();
}

void Chart::set_time_axis(const QString& title, std::function<QString(double)> date_text)
{
    scene_.time_title = title;
    scene_.date_text = std::move(date_text);
    canvas_->invalidate();
}

void Chart::set_look(const ChartLook& look)
{
    scene_.look = look;
    canvas_->invalidate();
}

int Chart::add_axis(const ChartAxis& axis)
{
    scene_.axes.push_back(axis);
    canvas_->invalidate();
    return int(scene_.axes.size()) - 1;
}

int Chart::add_trace(const ChartTrace& trace)
{
    // Scans the values for their extremes, so trace.values must not be null. A caller that already
    // knows them uses the other overload.
    return add_trace(trace, extremes_of(*trace.values));
}

int Chart::add_trace(const ChartTrace& trace, std::optional<ChartRange> extremes)
{
    scene_.traces.push_back(trace);
    // Kept in step with traces, so that one index serves both lists.
    scene_.trace_extremes.push_back(extremes);
    canvas_->invalidate();
    return int(scene_.traces.size()) - 1;
}

void Chart::set_axis_range(int axis, std::optional<ChartRange> range)
{
    // An empty range removes the fixed one. An index that was never handed out makes at throw.
    scene_.axes.at(axis).fixed_range = range;
    canvas_->invalidate();
}

void Chart::set_trace_visible(int trace, bool visible)
{
    scene_.traces.at(trace).visible = visible;
    canvas_->invalidate();
}

void Chart::set_trace_colour(int trace, const QColor& colour)
{
    scene_.traces.at(trace).colour = colour;
    canvas_->invalidate();
}

void Chart::set_trace_shift(int trace, double days)
{
    scene_.traces.at(trace).date_shift = days;
    canvas_->invalidate();
}

void Chart::set_levels(std::vector<ChartLevel> levels)
{
    scene_.levels = std::move(levels);
    canvas_->invalidate();
}

void Chart::set_notes(std::vector<ChartNote> notes)
{
    scene_.notes = std::move(notes);
    canvas_->widget().update();
}

void Chart::set_cursors(std::vector<ChartCursor> cursors)
{
    // A cursor being dragged belongs to the list that is about to be replaced.
    if (gesture_ == Gesture::Cursor)
        gesture_ = Gesture::None;
    // Must be compared before the move below. Going from two cursors to three needs no new layout,
    // but going from none to one does.
    if (cursors.empty() != scene_.cursors.empty())
        canvas_->invalidate(); // Their flags need room above the bands.
    scene_.cursors = std::move(cursors);
    canvas_->widget().update();
}

void Chart::set_table(ChartTable table)
{
    scene_.table = std::move(table);
    canvas_->invalidate();
}

void Chart::zoom_to(const ChartZoom& zoom)
{
    // Written as a negation so that a span that is not a number is refused along with empty and
    // reversed ones.
    if (!(zoom.dates.size() > 0))
        return;
    scene_.zoom = zoom;
    canvas_->invalidate();
    emit zoom_changed();
}

void Chart::undo_zoom()
{
    scene_.zoom.reset();
    canvas_->invalidate();
    emit zoom_changed();
}

std::optional<QPoint> Chart::pixel_of(int axis, double date, double value) const
{
    const ChartGeometry& geometry = canvas_->laid_out();
    // An axis without a band in the current layout has no pixels to give.
    const ChartBand* band = geometry.band_of(axis);
    if (!band)
        return std::nullopt;
    return QPointF(geometry.x_of(date), band->y_of(value)).toPoint();
}

QRect Chart::note_label_rect(int id) const
{
    for (const PlacedNote& placed : place_notes(scene_, canvas_->laid_out())) {
        if (placed.note->id == id)
            return placed.label.toRect();
    }
    return {};
}

ChartDivisions Chart::divisions(int axis) const
{
    const ChartBand* band = canvas_->laid_out().band_of(axis);
    return band ? band->divisions : ChartDivisions();
}

void Chart::draw(QPainter& painter, const QRectF& target, Legend legend)
{
    if (target.isEmpty())
        return;
    const LegendForPicture with_legend(scene_.look, legend);
    const double scale = picture_scale(target.size());
    // Recorded at layout size and scaled on playback: a target of 500 by 280 gives scale 0.5 and a
    // recording of 1000 by 560.
    QPicture recording;
    canvas_->draw_on(recording, (target.size() / scale).toSize(), 1);

    // A recording scales itself by the resolution of the device that it is played on.
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.translate(target.topLeft());
    // Cancels that scaling: a 96 dpi recording on a 1200 dpi device would grow 12.5 times, and 96
    // / 1200 takes it back.
    painter.scale(scale * recording.logicalDpiX() / device.logicalDpiX(),
                  scale * recording.logicalDpiY() / device.logicalDpiY());
    recording.play(&painter);
    painter.restore();
}

QImage Chart::picture(const QSize& pixels, Legend legend)
{
    QImage image(pixels, QImage::Format_RGB32);
    // An empty size, or one too large to allocate, gives a null image, which the caller must
    // expect.
    if (image.isNull())
        return image;
    const LegendForPicture with_legend(scene_.look, legend);
    // Small pictures are laid out at their own size, not shrunk: 800 by 600 keeps scale 1, while
    // 2000 by 1120 is laid out at 1000 by 560 and doubled.
    const double scale = std::max(1.0, picture_scale(pixels));
    // A new image starts with undefined pixels.
    image.fill(Qt::white);
    canvas_->draw_on(image, (QSizeF(pixels) / scale).toSize(), scale);
    return image;
}

void Chart::resizeEvent(QResizeEvent*)
{
    // The canvas is sized by hand to cover the whole chart.
    canvas_->widget().setGeometry(rect());
    canvas_->invalidate();
}

} // namespace zento
