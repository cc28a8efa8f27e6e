// What the mouse does on a chart.

#include "platform/chart.h"
#include "platform/chart_annotations.h"
#include "platform/chart_canvas.h"
#include "platform/dates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zento {
namespace {

// How near, in pixels, the pointer must come to a cursor line to take hold of it.
constexpr double cursor_grip = 6;
constexpr double least_zoom_pixels = 6;
// One second. A rubber band over a shorter time does not zoom.
constexpr double least_zoom_days = 1.0 / seconds_per_day;
// A cursor can also be taken hold of from this many pixels above the plot.
constexpr double flag_room = 20;

} // namespace

// Starts a drag that needs no held button: the label follows the pointer until the left button is
// released or the gesture is cancelled. An id that no note has is ignored.
void Chart::move_note_label(int id)
{
    if (note_with(id))
        begin_gesture(Gesture::NoteLabel, id);
}

// The next release of the left button picks the date. The press before it does nothing, because
// mousePressEvent starts no gesture while another is under way.
void Chart::pick_date()
{
    begin_gesture(Gesture::PickDate);
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (gesture_ == Gesture::None)
            emit menu_requested(event->globalPosition().toPoint());
        else
            cancel_gesture();
        return;
    }
    if (event->button() != Qt::LeftButton || gesture_ != Gesture::None)
        return;

    pressed_at_ = event->position();
    // A note wins over a cursor at the same place, and only a press on neither starts a zoom.
    if (const auto note = note_at(pressed_at_))
        begin_gesture(Gesture::NotePressed, *note);
    else if (const auto cursor = cursor_at(pressed_at_))
        begin_gesture(Gesture::Cursor, *cursor);
    else
        begin_gesture(Gesture::RubberBand);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    follow(event->position());
    emit pointer_moved(data_date_at(event->position().x()));
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The last move may have ended elsewhere, so the gesture first catches up with the point of
    // release. This can still turn a pressed note into a dragged label.
    follow(event->position());
    finish_gesture(event->position());
}

void Chart::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && gesture_ != Gesture::None)
        cancel_gesture();
    else
        QWidget::keyPressEvent(event);
}

void Chart::focusOutEvent(QFocusEvent*)
{
    // These two depend on a held button. Picking a date and moving a label can run without one, so
    // they outlast a loss of focus.
    if (gesture_ == Gesture::Cursor || gesture_ == Gesture::RubberBand)
        cancel_gesture();
}

// The date under x, held first to the dates on show and then to those of the data. With 10 to 20
// on show and data from 12 to 18, an x left of the plot gives 10 and then 12.
double Chart::data_date_at(double x) const
{
    const ChartGeometry& geometry = canvas_->laid_out();
    const ChartRange data = scene_.data_dates().value_or(geometry.dates);
    const double date = std::clamp(geometry.date_at(x), geometry.dates.low, geometry.dates.high);
    return std::clamp(date, data.low, data.high);
}

std::optional<int> Chart::cursor_at(QPointF position) const
{
    const ChartGeometry& geometry = canvas_->laid_out();
    if (!geometry.plot.adjusted(-cursor_grip, -flag_room, cursor_grip, 0).contains(position))
        return std::nullopt;

    std::optional<int> nearest;
    double least = cursor_grip;
    for (int i = 0; i < std::ssize(scene_.cursors); ++i) {
        const double distance = std::abs(geometry.x_of(scene_.cursors[i].date) - position.x());
        // Starting at the grip, the limit shrinks with each nearer cursor. At equal distances the
        // later cursor wins.
        if (distance <= least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

std::optional<int> Chart::note_at(QPointF position) const
{
    std::optional<int> topmost;
    // No early exit: where labels overlap, the last one placed is taken.
    for (const PlacedNote& placed : place_notes(scene_, canvas_->laid_out())) {
        if (placed.label.contains(position))
            topmost = placed.note->id;
    }
    return topmost;
}

ChartNote* Chart::note_with(int id)
{
    const auto found = std::ranges::find(scene_.notes, id, &ChartNote::id);
    return found == scene_.notes.end() ? nullptr : &*found;
}

// Takes the focus, so that Escape reaches keyPressEvent, and keeps copies of the cursors and notes
// for cancel_gesture to restore.
void Chart::begin_gesture(Gesture gesture, int subject)
{
    setFocus();
    gesture_ = gesture;
    subject_ = subject;
    cursors_before_ = scene_.cursors;
    notes_before_ = scene_.notes;
}

void Chart::follow(QPointF position)
{
    const ChartGeometry& geometry = canvas_->laid_out();
    // A pressed note becomes a dragged label once the pointer has gone far enough, and does not
    // turn back. With a start distance of 10, a move by (6, 4) is a drag and one by (5, 4) still a
    // click.
    if (gesture_ == Gesture::NotePressed &&
        (position - pressed_at_).manhattanLength() >= QApplication::startDragDistance())
        gesture_ = Gesture::NoteLabel;

    switch (gesture_) {
    case Gesture::None:
    case Gesture::NotePressed:
        setCursor(note_at(position)     ? Qt::PointingHandCursor
                  : cursor_at(position) ? Qt::SplitHCursor
                                        : Qt::ArrowCursor);
        return;
    case Gesture::PickDate:
        setCursor(Qt::CrossCursor);
        return;
    case Gesture::RubberBand:
        canvas_->set_rubber_band(QRectF(pressed_at_, position).normalized() & geometry.plot);
        return;
    case Gesture::Cursor:
        scene_.cursors.at(subject_).date = data_date_at(position.x());
        break;
    case Gesture::NoteLabel:
        setCursor(Qt::SizeAllCursor);
        if (ChartNote* note = note_with(subject_)) {
            // The label may leave its own band but not the plot. Its place is still stored in the
            // values of its own band, so above that band it gets a value beyond the band's range.
            const double y = std::clamp(position.y(), geometry.plot.top(), geometry.plot.bottom());
            if (const ChartBand* band = geometry.band_of(note->axis))
                note->label_place = QPointF(data_date_at(position.x()), band->value_at(y));
        }
        break;
    }
    canvas_->widget().update();
}

void Chart::finish_gesture(QPointF position)
{
    unsetCursor();
    // The gesture is over before any signal goes out, so a slot may start the next one without it
    // being reset here.
    switch (std::exchange(gesture_, Gesture::None)) {
    case Gesture::None:
        break;
    case Gesture::RubberBand:
        canvas_->set_rubber_band({});
        zoom_to_pixels(QRectF(pressed_at_, position).normalized());
        break;
    case Gesture::Cursor:
        emit cursor_moved(subject_, scene_.cursors.at(subject_).date);
        break;
    case Gesture::NotePressed:
        emit note_clicked(subject_);
        break;
    case Gesture::NoteLabel:
        // A note removed during the drag, or one whose label never got a place, is not reported.
        if (const ChartNote* note = note_with(subject_); note && note->label_place)
            emit note_label_moved(subject_, *note->label_place);
        break;
    case Gesture::PickDate:
        emit date_picked(data_date_at(position.x()));
        break;
    }
}

void Chart::cancel_gesture()
{
    // Only what the gesture itself moved goes back: the owner may have changed the rest meanwhile.
    const Gesture given_up = std::exchange(gesture_, Gesture::None);
    if (given_up == Gesture::Cursor)
        scene_.cursors = cursors_before_;
    if (given_up == Gesture::NoteLabel)
        scene_.notes = notes_before_;
    unsetCursor();
    canvas_->set_rubber_band({});
    emit gesture_cancelled();
}

// Every band that the area covers well enough gets a value range of its own; the others stay
// without one. Pixels count downwards, so the lower edge gives the low value: in a band from y 100
// to 200 with values 0 to 50, an area from y 120 to 180 zooms to 10 to 40.
void Chart::zoom_to_pixels(const QRectF& area)
{
    const ChartGeometry& geometry = canvas_->laid_out();
    ChartZoom zoom;
    zoom.values.resize(scene_.axes.size());
    for (const ChartBand& band : geometry.bands) {
        const QRectF covered = area & band.rect;
        if (covered.width() < least_zoom_pixels || covered.height() < least_zoom_pixels ||
            band.axis >= std::ssize(zoom.values))
            continue;
        zoom.dates = {geometry.date_at(covered.left()), geometry.date_at(covered.right())};
        zoom.values[band.axis] = ChartRange{band.value_at(covered.bottom()), band.value_at(covered.top())};
    }
    // The dates alone do not tell whether a band was covered: untouched, they are still the
    // default 0 to 1, which is long enough to pass.
    const bool covers_a_band = std::ranges::any_of(zoom.values, [](const auto& range) { return range.has_value(); });
    if (covers_a_band && zoom.dates.size() >= least_zoom_days)
        zoom_to(zoom);
}

} // namespace zento
