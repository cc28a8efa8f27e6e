#pragma once

#include "platform/page.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <optional>

namespace zento {

/// What a viewer shows as the properties of a document.
struct PdfProperties {
    QString title;
    QString author;
    QString subject;
    QString creator;
};

enum class Weight { Regular, Bold };

/// An A4 document without margins. The unit is 0.1 mm, y runs downwards, and the y of a text is its top.
/// It is built in memory, so nothing on disk changes before `save`. Failures raise a `Failure`.
class PdfDocument {
public:
    static constexpr int width = 2100;
    static constexpr int height = 2970;

    explicit PdfDocument(const PdfProperties& properties);

    const QString& title() const { return title_; }

    void set_font(int points, Weight weight = Weight::Regular, const QColor& colour = Qt::black);

    double text_width(const QString& text) const;

    /// A text wider than `room` is narrowed, never cut.
    void text(int x, int y, const QString& text, std::optional<int> room = {});
    void text_ending_at(int right, int y, const QString& text);
    void text_centred(int left, int right, int y, const QString& text);

    /// Lines and rectangles are thin and black, whatever the colour of the font.
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int left, int top, int right, int bottom);

    /// Stretches a picture over the rectangle, without loss.
    void picture(int left, int top, int right, int bottom, const QImage& image);

    /// Lets `draw` fill the rectangle with lines and text of its own.
    void drawing(int left, int top, int right, int bottom, const Drawing& draw);

    void new_page();

    /// Ends the document and replaces the file; an older file stays intact when that fails.
    void save(const QString& path);

private:
    double quick_width(const QString& text) const;
    void use_pen(const QPen& pen);

    QString title_;
    PdfProperties properties_;
    QBuffer bytes_;
    QPdfWriter writer_;
    QPainter painter_;
    QFontMetricsF metrics_;
    QPen text_pen_;
};

} // namespace zento
