#pragma once

#include "platform/chart_scene.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace zento {

class ChartCanvas;

/// Traces over time, in stacked bands on one time axis. Dragging zooms; cursors and notes can be dragged too.
/// Changes show at the next paint.
class Chart : public QWidget {
    Q_OBJECT

public:
    /// Whether a picture has the legend even though the screen does not.
    enum class Legend { AsShown, Always };

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    /// Everything that is on show.
    const ChartScene& scene() const { return scene_; }

    /// Drops titles, axes, traces, annotations and zoom; keeps the look.
    void clear();
    void set_title(const QString& title);
    void set_subtitle(const QString& subtitle);
    void set_time_axis(const QString& title, std::function<QString(double)> date_text = {});
    void set_look(const ChartLook& look);

    /// Return the number of the new axis or trace.
    int add_axis(const ChartAxis& axis);
    int add_trace(const ChartTrace& trace);
    /// With the lowest and highest of its values, where the caller has found them already.
    int add_trace(const ChartTrace& trace, std::optional<ChartRange> extremes);
    /// Nothing makes the axis fit its traces.
    void set_axis_range(int axis, std::optional<ChartRange> range);
    void set_trace_visible(int trace, bool visible);
    void set_trace_colour(int trace, const QColor& colour);
    void set_trace_shift(int trace, double days);

    void set_levels(std::vector<ChartLevel> levels);
    void set_notes(std::vector<ChartNote> notes);
    void set_cursors(std::vector<ChartCursor> cursors);
    void set_table(ChartTable table);

    bool is_zoomed() const { return scene_.zoom.has_value(); }
    void zoom_to(const ChartZoom& zoom);
    void undo_zoom();

    /// The note's label follows the mouse until the next click, which emits note_label_moved().
    void move_note_label(int id);
    /// The next click emits date_picked() and does not zoom.
    void pick_date();

    /// The pixel of a date and value; nothing when the axis has no band.
    std::optional<QPoint> pixel_of(int axis, double date, double value) const;
    ChartDivisions divisions(int axis) const;
    /// Where a note's label is drawn; empty when it is not.
    QRect note_label_rect(int id) const;

    /// Draws the chart as lines and text, laid out for the shape of `target`, on any device.
    void draw(QPainter& painter, const QRectF& target, Legend legend = Legend::AsShown);
    QImage picture(const QSize& pixels, Legend legend = Legend::AsShown);

signals:
    /// The date under the mouse, held within the data.
    void pointer_moved(double date);
    /// After a zoom and after its undoing.
    void zoom_changed();
    /// The user has let go of a cursor.
    void cursor_moved(int cursor, double date);
    void note_clicked(int id);
    void note_label_moved(int id, QPointF place);
    void date_picked(double date);
    /// A move or pick was given up: Esc or the right button.
    void gesture_cancelled();
    /// The right button went down.
    void menu_requested(QPoint global_position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Gesture { None, RubberBand, Cursor, NotePressed, NoteLabel, PickDate };

    double data_date_at(double x) const;
    std::optional<int> cursor_at(QPointF position) const;
    std::optional<int> note_at(QPointF position) const;
    ChartNote* note_with(int id);
    void begin_gesture(Gesture gesture, int subject = 0);
    void follow(QPointF position);
    void finish_gesture(QPointF position);
    void cancel_gesture();
    void zoom_to_pixels(const QRectF& area);

    ChartScene scene_;
    std::unique_ptr<ChartCanvas> canvas_;
    Gesture gesture_ = Gesture::None;
    int subject_ = 0; ///< The cursor's number or the note's id.
    QPointF pressed_at_;
    std::vector<ChartCursor> cursors_before_;
    std::vector<ChartNote> notes_before_;
};

} // namespace zento
