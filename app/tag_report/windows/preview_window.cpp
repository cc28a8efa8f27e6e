/*
 * Previews one recorded page on the paper of the program's printer, and prints or exports it.
 * Preview and export both draw the page through sheet_with at their own resolution, while printing
 * hands the recording itself to the print job. The paper size is read from the shared printer each
 * time, so a change to its setup must be followed by Show_Printer_Details to keep labels and
 * preview in step.
 */
#include "app/tag_report/windows/preview_window.h"

#include "app/core/folder_helpers.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/output/picture_file.h"
#include "app/output/text_ids.h"
#include "app/tag_report/paper_names.h"
#include "app/tag_report/windows/report_tabs.h"
#include "platform/page.h"
#include "platform/printer.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

namespace zento {
namespace {

constexpr QSizeF preview_room(560, 560);
constexpr int side_width = 200;
constexpr int export_dots_per_metre = 8000;
constexpr int message_seconds = 3;

const QString job_title = QStringLiteral("Graph Report");

// The full sheet including its margins, in the orientation now set.
QSizeF paper_millimetres()
{
    return program_printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QImage sheet_with(const QPicture& page, QSizeF pixels)
{
    QImage sheet(pixels.toSize(), QImage::Format_RGB32);
    // A new image holds undefined pixels, so the paper has to be painted before the page is drawn
    // on it.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    paint_page(painter, page, sheet.rect());
    return sheet;
}

QPushButton* button(const char* icon, int caption)
{
    return new QPushButton(QIcon(QString(":/icons/%1.svg").arg(icon)), resource_text(caption));
}

// Wrapping at a fixed width keeps a long printer name from widening the side column.
QGroupBox* titled(int caption, QLabel* label)
{
    auto* box = new QGroupBox(resource_text(caption));
    label->setWordWrap(true);
    label->setFixedWidth(side_width);
    (new QVBoxLayout(box))->addWidget(label);
    return box;
}

} // namespace

frmPrint_Preview::frmPrint_Preview(const QPicture& page)
    : DialogForm("frmPrint_Preview"), cmdPrint(button("print", text_id::print)),
      cmdPrint_Settings(button("settings", text_id::printer_setup)),
      cmdExport(button("export", text_id::export_metafile)), cmdClose(button("cancel", text_id::close)),
      lblPrinter_Name(plain_label()), lblPaper_Size(plain_label()), page_(page), preview_(new QLabel)
{
    setWindowTitle(resource_text(text_id::preview_title));
    preview_->setFrameShape(QFrame::Box);

    auto* side = new QVBoxLayout;
    side->addWidget(titled(text_id::printer, lblPrinter_Name));
    side->addWidget(titled(text_id::paper_size, lblPaper_Size));
    side->addStretch();
    for (QPushButton* command : {cmdPrint, cmdPrint_Settings, cmdExport, cmdClose})
        side->addWidget(command);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(preview_);
    layout->addLayout(side);

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint_Preview::Print_Graph_Page);
    connect(cmdPrint_Settings, &QPushButton::clicked, this, &frmPrint_Preview::set_up_printer);
    connect(cmdExport, &QPushButton::clicked, this, &frmPrint_Preview::export_page);
    connect(cmdClose, &QPushButton::clicked, this, &frmPrint_Preview::reject);
    // Must come before the details are shown, as the preview takes its shape from the printer's
    // layout.
    program_printer().setPageOrientation(QPageLayout::Portrait);
    Show_Printer_Details();
}

void frmPrint_Preview::Show_Printer_Details()
{
    // Without a printer name, the text for paper number 0 is shown in its place.
    lblPrinter_Name->setText(printer_name().isEmpty() ? paper_name(0) : printer_name());
    lblPaper_Size->setText(paper_name(program_printer().pageLayout().pageSize().windowsId()));
    Size_Preview_To_Page();
}

void frmPrint_Preview::Size_Preview_To_Page()
{
    // Thin lines and small text survive better when the page is drawn larger and then reduced.
    constexpr int oversampling = 3;
    // The sheet is fitted into the room with its proportions kept, then counted in device pixels.
    // A4 of 210 x 297 mm becomes 396 x 560 at a ratio of 1, and is drawn at 1188 x 1680 before it
    // is reduced.
    const QSizeF pixels = paper_millimetres().scaled(preview_room, Qt::KeepAspectRatio) * devicePixelRatio();
    QImage sheet = sheet_with(page_, pixels * oversampling)
                       .scaled(pixels.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Tells the label that these are device pixels; otherwise the preview would appear twice as
    // large on a screen with a ratio of 2.
    sheet.setDevicePixelRatio(devicePixelRatio());
    preview_->setPixmap(QPixmap::fromImage(sheet));
}

void frmPrint_Preview::Print_Graph_Page()
{
    // Finishing the job is part of the guarded work, so the success message depends on it too.
    // When printing fails the window stays open for another try.
    const bool printed = run_guarded([this] {
        PrintJob job(job_title);
        job.add_page(page_);
        job.finish();
    });
    if (!printed)
        return;
    accept();
    Show_Timed_Message_Box(resource_text(text_id::graph_printed), Buttons::Ok, Icon::Information, message_seconds);
}

void frmPrint_Preview::set_up_printer()
{
    if (!choose_printer_setup(job_title))
        return;
    // The setup can leave the shared printer in landscape. It is turned back before the details
    // are refreshed, so preview, print and export keep to portrait.
    if (program_printer().pageLayout().orientation() == QPageLayout::Landscape) {
        show_warning(message_text("LANDSCAPE_NOT_SUPPORTED"));
        program_printer().setPageOrientation(QPageLayout::Portrait);
    }
    Show_Printer_Details();
}

void frmPrint_Preview::export_page()
{
    const auto path = ask_save_path(resource_text(text_id::metafile_dialog_title), Get_Desktop_Folder() + "/graph.emf",
                                    language_text("EXPORT_MENU", "FILTER_PREVIEW_EMF"));
    if (!path) {
        show_information(resource_text(text_id::metafile_cancelled));
        return;
    }
    // Millimetres times dots per metre, divided by 1000, gives dots: A4 becomes 1680 x 2376.
    QImage sheet = sheet_with(page_, paper_millimetres() * export_dots_per_metre / 1000);
    // Records the resolution in the image, so that 1680 dots again stand for 210 mm.
    sheet.setDotsPerMeterX(export_dots_per_metre);
    sheet.setDotsPerMeterY(export_dots_per_metre);
    // The message appears only when the guarded write succeeds; either way the preview stays open.
    if (run_guarded([&] { write_picture(*path, sheet, PictureFormat::Metafile); }))
        show_information(resource_text(text_id::metafile_exported));
}

} // namespace zento
