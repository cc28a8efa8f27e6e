/*
 * Draws the frame that report pages share and files finished reports. `file_pdf_report` fixes the
 * path, lets its caller draw and only then saves, so a failure while drawing writes no report. The
 * drawing helpers pass the font on through the document: each sets what it needs, and the frame
 * font is put back after a larger title or a smaller note.
 */
#include "app/output/report_pdf.h"

#include "app/core/common_texts.h"
#include "app/core/firm.h"
#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/logger.h"
#include "app/loggers/safe_file_name.h"
#include "app/output/output_texts.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/version.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int middle = PdfDocument::width / 2;
constexpr int right_edge = PdfDocument::width - Pdf_Side_Margin;
constexpr int footer_y = PdfDocument::height - Pdf_Bottom_Margin;
constexpr int frame_points = 8;

QString printing_text(const char* key)
{
    return language_text("PDF_PRINTING", key);
}

void set_frame_font(PdfDocument& pdf, int points = frame_points)
{
    pdf.set_font(points, Weight::Regular, Qt::blue);
}

/// `taken` is how far the header's own text reaches from the left edge.
void draw_title(PdfDocument& pdf, const QString& title, double taken)
{
    constexpr int title_points = 14;
    constexpr int beside_header = Pdf_Top_Margin + 10;
    constexpr int below_header = Pdf_Top_Margin + 36;

    set_frame_font(pdf, title_points);
    // The title is centred on the page, so half its width lies left of the middle: one 600 wide
    // starts at middle - 300. If that start does not clear the header's text, the title moves to
    // the lower line. The width must be measured after the title font is set.
    const bool fits_beside = middle - pdf.text_width(title) / 2 > taken;
    pdf.text_centred(Pdf_Side_Margin, right_edge, fits_beside ? beside_header : below_header, title);
    set_frame_font(pdf);
}

void draw_signature_box(PdfDocument& pdf, int number, int left, int right)
{
    constexpr int height = 200;
    constexpr int label_inset = 12;
    constexpr int dots_inset = 300;
    constexpr int dots = 48;
    constexpr int line_step = 50;

    const auto text = [](const char* key) { return language_text("ENHANCED_PRINT", key); };
    pdf.rectangle(left, signature_boxes_top, right, signature_boxes_top + height);
    set_frame_font(pdf);
    // The three lines stand 30, 80 and 130 below the top edge, within the box's height of 200.
    int y = signature_boxes_top + 30;
    for (const QString& label :
         {text("SIGNATURE") + QString(" %1:").arg(number), text("PRINT_NAME") + " :", text("DATE") + " :"}) {
        pdf.text(left + label_inset, y, label, dots_inset - 2 * label_inset);
        pdf.text(left + dots_inset, y, QString(dots, '.'));
        y += line_step;
    }
}

QString report_path(const Logger& logger)
{
    // The stamp counts whole seconds, so two reports of one logger within the same second get the
    // same name.
    const QString name = QString("%1_%2_%3.pdf")
                             .arg(branded_model(logger.logger_type, logger.TypeString),
                                  Remove_Nul_Chars(logger.Serial_No), file_name_stamp(the_clock().now()));
    // Only the name is made safe; the folder must keep its separators.
    return pdf_report_folder() + '/' + safe_file_name(name);
}

void save_report(PdfDocument& pdf, const QString& path)
{
    make_folder(pdf_report_folder());
    try {
        pdf.save(path);
    } catch (const Failure& failure) {
        // An existing file suggests that replacing it was the trouble, so the message says so.
        // Without one, the failure goes on unchanged. The number and source are kept either way.
        if (!QFileInfo::exists(path))
            throw;
        throw Failure(failure.number(), failure.source(), "uable to overwrite file\n\n" + failure.description());
    }
}

} // namespace

PdfProperties pdf_properties()
{
    return {.title = program_title + " PDF",
            .author = Remove_Nul_Chars(Software_Settings.company_name),
            .subject = program_title + " Output",
            .creator = program_title};
}

QString pdf_report_folder()
{
    return documents_folder() + "/Data Logger PDF Prints";
}

void Draw_Pdf_Header(PdfDocument& pdf, int page, int total_pages, const QString& owner_manifest)
{
    constexpr int company_above = 32;
    set_frame_font(pdf);
    if (const QString company = Remove_Nul_Chars(Software_Settings.company_name).trimmed(); !company.isEmpty())
        pdf.text(Pdf_Side_Margin, Pdf_Top_Margin - company_above, company, middle - Pdf_Side_Margin);
    const QString created = printing_text("CREATED") + ": " + Format_Local_Date(the_clock().now(), true);
    pdf.text(Pdf_Side_Margin, Pdf_Top_Margin, created, middle - Pdf_Side_Margin);
    // The first call fills %1 and %2 with the words, and the next two fill %3 and %4 with the
    // numbers. With English words, page 1 of 3 reads "Page 1 of 3."
    pdf.text_ending_at(
        right_edge, Pdf_Top_Margin,
        QString("%1 %3 %2 %4.").arg(printing_text("PAGE"), printing_text("OF")).arg(page).arg(total_pages));

    const QString title = Remove_Nul_Chars(owner_manifest);
    if (!title.isEmpty() && !title.contains(resource_text(common_text::not_set), Qt::CaseInsensitive))
        draw_title(pdf, title, Pdf_Side_Margin + pdf.text_width(created + "  "));
}

void Draw_Pdf_Footer(PdfDocument& pdf, int page, int last_page)
{
    // The note on the date and time format appears from the second page on; a report of one page
    // has none.
    if (page > 1) {
        pdf.set_font(6);
        pdf.text(150, footer_y - 70,
                 printing_text("TIME_DATE_FORMAT") + ": " + Get_User_Short_Date_Format() + ' ' +
                     Get_Locale_Time_Format());
    }
    set_frame_font(pdf);
    if (page == last_page)
        pdf.text(middle, footer_y - 20, printing_text("END_OF_REPORT"));
    pdf.text(Pdf_Side_Margin, footer_y, pdf.title() + " [V" + zento_version().toString() + ']');
    if (const QString web_address = firm_contact().web_address; !web_address.isEmpty())
        pdf.text_ending_at(right_edge, footer_y, web_address);
}

void draw_report_front(PdfDocument& pdf, const Logger& logger, const Drawing& graph, int total_pages)
{
    constexpr int half_gap = 50;

    Draw_Pdf_Header(pdf, 1, total_pages, logger.OwnerManifestText);
    pdf.drawing(200, 200, 1800, 1800, graph);
    draw_signature_box(pdf, 1, Pdf_Side_Margin, middle - half_gap);
    draw_signature_box(pdf, 2, middle + half_gap, right_edge);
    Draw_Pdf_Footer(pdf, 1, total_pages);
}

QString file_pdf_report(const Logger& logger, const std::function<void(PdfDocument&)>& draw)
{
    // Made outside the `try`, so a failure in building the name is passed on without a log line.
    QString path = report_path(logger);
    try {
        PdfDocument pdf(pdf_properties());
        draw(pdf);
        save_report(pdf, path);
    } catch (const std::exception& failure) {
        Append_Log_Line("PDF ERROR = " + QString::fromUtf8(failure.what()));
        // Rethrows the same exception, so callers can still catch its own type.
        throw;
    }
    return path;
}

QString report_saved_text(const QString& path)
{
    return printing_text("SAVED_AS") + '\n' + path;
}

} // namespace zento
