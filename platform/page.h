#pragma once

#include <QPainter>
#include <QPicture>
#include <QSize>

#include <functional>
#include <optional>

namespace zento {

/// The drawing area of a printed page, whatever the paper.
inline constexpr QSize page_units{4000, 4500};

/// The family of every printed text; it has the metrics of Arial.
inline constexpr char print_font_family[] = "Liberation Sans";

/// Something that can draw itself, at any size, into a rectangle of any device.
using Drawing = std::function<void(QPainter& painter, const QRectF& target)>;

/// A font of a printed page, in page units.
struct PageFont {
    int height = 60; ///< of a whole line
    int width = 25;  ///< of the average character
    bool bold = false;
    bool underline = false;
};

/// Records one page as a picture that serves the printer, the preview and the metafile alike.
class Page {
public:
    explicit Page(QSize units = page_units);

    void set_font(const PageFont& font);

    /// Draws a text whose top left corner is at (x, y). A text wider than `room` is narrowed, never cut.
    void text(int x, int y, const QString& text, std::optional<int> room = {});

    /// Draws the black outline of a box.
    void box(int left, int top, int right, int bottom);

    QPainter& painter() { return painter_; }

    /// Ends the recording; nothing can be drawn afterwards.
    QPicture finish();

private:
    QSize units_;
    QPicture picture_;
    QPainter painter_;
    double stretch_ = 1;
};

/// Draws a text from its baseline's left end, scaled horizontally by `stretch`.
void draw_stretched_text(QPainter& painter, QPointF baseline, const QString& text, double stretch);

/// Stretches a recorded page over `target`.
void paint_picture(QPainter& painter, const QPicture& page, const QRectF& target);

/// Paints a recorded page on the middle 90 % of a sheet.
void paint_page(QPainter& painter, const QPicture& page, const QRectF& sheet);

} // namespace zento
