/*
 * Builds a PDF document in memory and writes it to disk only when it is saved. The constructor
 * sets up the writer and opens a painter on it, which the drawing methods share until save() ends
 * it. Font metrics and the text colour are kept beside the painter, so text can be measured and
 * its pen restored after lines and boxes. On saving, the finished bytes may gain an appended
 * section that names the author.
 */
#include "platform/pdf.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QPageSize>
#include <QRegularExpression>

#include <cerrno>

namespace zento {
namespace {

// An inch is 25.4 mm, so one unit is a tenth of a millimetre and an A4 page measures about 2100 by
// 2970 units.
constexpr int units_per_inch = 254;
constexpr int default_points = 10;
constexpr double rule_width = 1;

/// The writer has no setters for the author and the subject; viewers also take them from the metadata.
QByteArray xmp_metadata(const PdfProperties& properties)
{
    // Escaping keeps "<" and "&" in a property from breaking the XML. The three values go into one
    // arg() call because chained calls would also replace a "%2" that stands in the title.
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
               "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
               "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt></dc:description>"
               "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(properties.title.toHtmlEscaped(), properties.author.toHtmlEscaped(), properties.subject.toHtmlEscaped())
        .toUtf8();
}

/// A text string of any characters: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray pdf_text(const QString& text)
{
    QByteArray hex = "<FEFF";
    // "A" becomes 0041. A character beyond 16 bits is already two QChars, the surrogate pair that
    // UTF-16 needs.
    for (const QChar character : text)
        hex += QByteArray::number(character.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

/// The writer gives the document's information no author, so an update appended to the finished document gives it
/// information that has one, as the standard allows; nothing that the writer wrote moves.
QByteArray with_author(const QByteArray& document, const PdfProperties& properties)
{
    // Anchored at the end of the text, it captures the trailer's entries and the offset of the
    // cross-reference table that the writer made.
    static const QRegularExpression trailer(R"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression size(R"(/Size\s+(\d+))");
    static const QRegularExpression root(R"(/Root\s+(\d+\s+\d+\s+R))");
    static const QRegularExpression created(R"(/CreationDate\s*(\([^)]*\)))");
    // The writer puts its information first and its trailer last.
    constexpr qsizetype looked_at = 4096;
    const QString end_text = QString::fromLatin1(document.right(looked_at));
    const QRegularExpressionMatch end = trailer.match(end_text);
    const QRegularExpressionMatch objects = size.match(end.captured(1));
    const QRegularExpressionMatch catalogue = root.match(end.captured(1));
    // The appended section needs all of these, so when one is missing the document is returned as
    // it was, without an author in its information.
    if (properties.author.isEmpty() || !end.hasMatch() || !objects.hasMatch() || !catalogue.hasMatch())
        return document;

    // /Size is one more than the highest object number, so it is the first free one: with /Size 20
    // the new information becomes object 20 and the new /Size is 21.
    const QByteArray number = objects.captured(1).toLatin1();
    // The new information replaces the old as a whole, so the title, subject, creator and producer
    // have to be repeated with the author.
    QByteArray information = "/Title " + pdf_text(properties.title) + "\n/Author " + pdf_text(properties.author) +
                             "\n/Subject " + pdf_text(properties.subject) + "\n/Creator " +
                             pdf_text(properties.creator) + "\n/Producer " + pdf_text("Qt " QT_VERSION_STR);
    // The creation date is carried over as the writer wrote it, and left out if it is not found.
    if (const QRegularExpressionMatch stamp = created.match(QString::fromLatin1(document.left(looked_at)));
        stamp.hasMatch())
        information += "\n/CreationDate " + stamp.captured(1).toLatin1();

    QByteArray updated = document;
    if (!updated.endsWith('\n'))
        updated += '\n';
    // Offsets count from the document's first byte, so each is taken just before its section is
    // appended and after the line break above.
    const qsizetype info_offset = updated.size();
    updated += number + " 0 obj\n<<\n" + information + "\n>>\nendobj\n";
    const qsizetype xref_offset = updated.size();
    // Each entry must be exactly 20 bytes long, which is why the offset is padded to ten digits
    // and a blank precedes the line break.
    updated += "xref\n" + number + " 1\n" + QByteArray::number(info_offset).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads readers to the earlier table for every other object, and /Root is repeated
    // because they start from this last trailer.
    updated += "trailer\n<<\n/Size " + QByteArray::number(number.toLongLong() + 1) + "\n/Root " +
               catalogue.captured(1).toLatin1() + "\n/Info " + number + " 0 R\n/Prev " + end.captured(2).toLatin1() +
               "\n>>\nstartxref\n" + QByteArray::number(xref_offset) + "\n%%EOF\n";
    return updated;
}

// Turns the yes-or-no results of Qt's painter and writer into a `Failure`, so a step that did not
// work cannot pass unnoticed.
void Pdf_Check_Result(bool done, const QString& what_failed)
{
    if (!done)
        throw Failure(EIO, "PDF", what_failed);
}

} // namespace

PdfDocument::PdfDocument(const PdfProperties& properties)
    : title_(properties.title), properties_(properties), writer_(&bytes_), metrics_(QFont())
{
    bytes_.open(QIODevice::WriteOnly);
    writer_.setTitle(properties.title);
    writer_.setCreator(properties.creator);
    writer_.setDocumentXmpMetadata(xmp_metadata(properties));
    writer_.setResolution(units_per_inch);
    writer_.setPageSize(QPageSize(QPageSize::A4));
    writer_.setPageMargins(QMarginsF());
    // Beginning to paint starts the first page, so the resolution, page size and margins must be
    // set before it.
    Pdf_Check_Result(painter_.begin(&writer_), "The PDF document could not be started");
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    set_font(default_points);
}

void PdfDocument::set_font(int points, Weight weight, const QColor& colour)
{
    const QFont font(print_font_family, points, weight == Weight::Bold ? QFont::Bold : QFont::Normal);
    painter_.setFont(font);
    // Measured for the writer, not the screen, so widths come out in the document's units.
    metrics_ = QFontMetricsF(font, &writer_);
    // Only kept here; text() applies it, because line() and rectangle() put their own black pen on
    // the painter.
    text_pen_ = QPen(colour);
}

double PdfDocument::text_width(const QString& text) const
{
    return metrics_.horizontalAdvance(text);
}

void PdfDocument::text(int x, int y, const QString& text, std::optional<int> room)
{
    use_pen(text_pen_);
    const QPointF baseline(x, y + metrics_.ascent());
    // The width is measured only when there is a limit. A needed width of 400 in a room of 300 is
    // drawn at a stretch of 0.75.
    const double needed = room ? quick_width(text) : 0;
    if (room && needed > *room)
        draw_stretched_text(painter_, baseline, text, *room / needed);
    else
        painter_.drawText(baseline, text);
}

void PdfDocument::text_ending_at(int right, int y, const QString& text)
{
    this->text(right - static_cast<int>(text_width(text)), y, text);
}

void PdfDocument::text_centred(int left, int right, int y, const QString& text)
{
    // Between 100 and 400, a text 200 wide has 100 to spare and starts at 150. One that is too
    // wide has none, starts at the left edge and is narrowed to the room passed on.
    const int spare = std::max(0, right - left - static_cast<int>(text_width(text)));
    this->text(left + spare / 2, y, text, right - left);
}

void PdfDocument::line(int x1, int y1, int x2, int y2)
{
    use_pen(QPen(Qt::black, rule_width));
    painter_.drawLine(x1, y1, x2, y2);
}

void PdfDocument::rectangle(int left, int top, int right, int bottom)
{
    use_pen(QPen(Qt::black, rule_width));
    painter_.drawRect(left, top, right - left, bottom - top);
}

void PdfDocument::picture(int left, int top, int right, int bottom, const QImage& image)
{
    // The image is stretched to fill the rectangle, whatever its own proportions.
    painter_.drawImage(QRect(left, top, right - left, bottom - top), image);
}

void PdfDocument::drawing(int left, int top, int right, int bottom, const Drawing& draw)
{
    // Whatever pen, font or scaling the callback sets is undone afterwards, so it cannot affect
    // later drawing.
    painter_.save();
    draw(painter_, QRectF(left, top, right - left, bottom - top));
    painter_.restore();
}

void PdfDocument::new_page()
{
    Pdf_Check_Result(writer_.newPage(), "A page could not be added to the PDF document");
}

void PdfDocument::save(const QString& path)
{
    // Ending the painter completes the bytes, so it must come before they are read. It also makes
    // saving a final step: a second call fails here, as the painter is no longer active.
    Pdf_Check_Result(painter_.end(), "The PDF document could not be completed");
    write_file(path, with_author(bytes_.data(), properties_));
}

/// Without kerning, so never too small; shaping each cell of a long table twice would double the report's time.
double PdfDocument::quick_width(const QString& text) const
{
    double sum = 0;
    for (const QChar character : text)
        sum += metrics_.horizontalAdvance(character);
    return sum;
}

void PdfDocument::use_pen(const QPen& pen)
{
    // Compares with the painter's actual pen, so a run of texts in one colour sets it once.
    if (painter_.pen() != pen)
        painter_.setPen(pen);
}

} // namespace zento
