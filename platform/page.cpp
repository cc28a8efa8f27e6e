/*
 * Records drawing calls in page units as a QPicture and replays the picture at any size on any
 * device. A page's painter is open on its picture from construction until finish(), so all drawing
 * belongs between the two. Setting a font also fixes the horizontal stretch that later texts use,
 * and replaying relies on the bounding rectangle that finish() stores.
 */
#include "platform/page.h"

#include <QFontMetricsF>

#include <algorithm>

namespace zento {
namespace {

constexpr int box_pen_width = 3;
constexpr double sheet_margin = 0.05;

// Proportions of the font family, relative to its pixel size.
constexpr double line_height = 1.149;
constexpr double regular_average_width = 0.441;
constexpr double bold_average_width = 0.479;

} // namespace

// The painter opens on the picture at once, which works because picture_ is declared before
// painter_; that order also destroys the painter first.
Page::Page(QSize units) : units_(units), painter_(&picture_)
{
    painter_.setPen(QPen(Qt::black, box_pen_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    set_font({});
}

void Page::set_font(const PageFont& font)
{
    QFont face(print_font_family);
    face.setPixelSize(static_cast<int>(font.height / line_height));
    face.setBold(font.bold);
    face.setUnderline(font.underline);
    face.setHintingPreference(QFont::PreferNoHinting);
    painter_.setFont(face);
    // Uses the truncated pixel size, so the stretch makes up for the cut. The default font of
    // height 60 and width 25 gets 52 pixels and a stretch of 25 / (52 * 0.441), about 1.09.
    stretch_ = font.width / (face.pixelSize() * (font.bold ? bold_average_width : regular_average_width));
}

void Page::text(int x, int y, const QString& text, std::optional<int> room)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(painter_.font());
    // Without a given room, the text may run to the page's right edge. The lower bound of 1 avoids
    // a division by zero for text that has no advance.
    const double fitting = room.value_or(units_.width() - x) / std::max(1.0, metrics.horizontalAdvance(text));
    draw_stretched_text(painter_, QPointF(x, y + metrics.ascent()), text, std::min(stretch_, fitting));
}

void Page::box(int left, int top, int right, int bottom)
{
    painter_.drawRect(left, top, right - left, bottom - top);
}

QPicture Page::finish()
{
    painter_.end();
    // Set to the whole page rather than the inked part, because paint_picture() takes the page's
    // size from it.
    picture_.setBoundingRect(QRect(QPoint(), units_));
    return picture_;
}

void draw_stretched_text(QPainter& painter, QPointF baseline, const QString& text, double stretch)
{
    painter.save();
    // Moving before scaling keeps the stretch from shifting the starting point.
    painter.translate(baseline);
    painter.scale(stretch, 1);
    painter.drawText(QPointF(), text);
    painter.restore();
}

void paint_picture(QPainter& painter, const QPicture& page, const QRectF& target)
{
    const QSize units = page.boundingRect().size();
    if (units.isEmpty())
        return;

    // Playing a picture scales it by the ratio of the two resolutions, which is undone here.
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::LosslessImageRendering);
    painter.translate(target.topLeft());
    // Width and height scale separately, so the page takes on the target's proportions.
    painter.scale(target.width() / units.width() * page.logicalDpiX() / device.logicalDpiX(),
                  target.height() / units.height() * page.logicalDpiY() / device.logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}

void paint_page(QPainter& painter, const QPicture& page, const QRectF& sheet)
{
    const double side = sheet.width() * sheet_margin;
    const double top = sheet.height() * sheet_margin;
    paint_picture(painter, page, sheet.adjusted(side, top, -side, -top));
}

} // namespace zento
