/*
 * Exports a graph of sample readings through the graph window's commands and checks the files, the
 * remembered paths, and the print, clipboard and mail output. A test shows the graph, queues the
 * popup choice and the answers to the dialogs, and then triggers the command that uses them. A
 * successful export keeps its path in the EXPORT section of the ini file; a failed one must leave
 * both the target and that path alone.
 */
#include "app/core/ini_values.h"
#include "app/core/local_dates.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/readings_view.h"
#include "app/loggers/shown_download.h"
#include "app/output/report_pdf.h"
#include "app/output/windows/custom_export_window.h"
#include "app/output/windows/email_window.h"
#include "platform/chart.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/paper.h"
#include "tests/support/shell/main_window_test.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <cerrno>
#include <sys/stat.h>

namespace zento::test {
namespace {

using enum MenuItem;

class Exports : public MainWindowTest {
protected:
    void show_graph_of(int logger_type)
    {
        // Starts the program unless the test has done so. The 100 samples and the data_in_file
        // mark have to be in place before show_graph().
        ASSERT_TRUE(window || start());
        add_sample_logger(logger_type, 100);
        shown_download().data_in_file = true;
        ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
        QCoreApplication::processEvents();
    }

    static frmNewGraph& graph() { return *find_form<frmNewGraph>(); }

    void export_by(MenuItem item)
    {
        choose_from_next_popup(item);
        graph().ButtonBar1_ItemClick(GraphCommand::Export);
    }

    QString export_to(MenuItem item, const QString& name)
    {
        // Queues the path for the file dialog, then returns it so that the caller can read the
        // file in the same expression.
        messages.expect_path(sandbox.path(name));
        export_by(item);
        return sandbox.path(name);
    }

    static QString remembered(const char* key) { return Read_Ini_String(Main_Ini_File(), "EXPORT", key); }
};

TEST_F(Exports, EachKindWritesItsFileAndRemembersThePath)
{
    show_graph_of(TYPE_VT9000);
    // The JPG has a size of its own, 1250 by 1000, while the bitmap below takes the size of the
    // chart.
    EXPECT_EQ(QImage(export_to(mnuMulti_ExportJPG, "a.jpg")).size(), QSize(1250, 1000));
    EXPECT_EQ(messages.path_requests[0].start_path, documents_folder() + "/EXPORT.JPG");
    EXPECT_EQ(remembered("PATH_JPG"), sandbox.path("a.jpg"));
    // No metafile has been exported yet, so its key must hold the default proposal.
    EXPECT_EQ(remembered("PATH_META"), documents_folder() + "/EXPORT.emf");

    EXPECT_EQ(QImage(export_to(mnuMulti_ExportBMP, "a.bmp")).size(), graph().chart().size());
    // An EMF header carries the signature " EMF" at byte offset 40.
    EXPECT_EQ(read_file(export_to(mnuMulti_ExportMETA, "a.emf")).mid(40, 4), " EMF");
    // A unit such as "Ω" that Windows-1252 lacks makes the file UTF-8, marked as such.
    const QByteArray csv = read_file(export_to(mnuMulti_ExportCSV, "a.csv"));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFZento Export.") || csv.startsWith("Zento Export."))
        << csv.left(20).toStdString();

    dialogs.expect<frmCustom_Export>([](frmCustom_Export& dialog) {
        dialog.cmbFormat->setCurrentText("Bitmap (*.bmp)");
        dialog.spnWidth->setValue(640);
        dialog.spnHeight->setValue(480);
        dialog.accept();
    });
    EXPECT_EQ(QImage(export_to(mnuSpecialExport, "b.bmp")).size(), QSize(640, 480));

    // Offered nowhere, but the command works.
    EXPECT_FALSE(window->action(mnuMulti_ExportCustomText).isVisible());
    // Trace 1 is hidden so that the text export can be seen to leave out its heading.
    graph().chart().set_trace_visible(1, false);
    messages.expect_path(sandbox.path("c.txt"));
    window->action(mnuMulti_ExportCustomText).trigger();
    const QStringList lines = QString::fromUtf8(read_file(sandbox.path("c.txt"))).split("\r\n");
    const ChartScene& scene = graph().chart().scene();
    const ChartTrace& first = scene.traces.front();
    EXPECT_EQ(lines.at(0), scene.title);
    EXPECT_TRUE(lines.contains(first.label + '\t' + scene.axes.at(first.axis).title));
    EXPECT_TRUE(lines.contains(Format_Local_Date(first.dates->front(), true) + '\t' +
                               QLocale().toString(first.values->front(), 'g', 7)));
    EXPECT_FALSE(lines.contains(scene.traces.at(1).label + '\t' + scene.axes.at(scene.traces.at(1).axis).title));
    EXPECT_EQ(remembered("PATH_TXT"), sandbox.path("c.txt"));
}

TEST_F(Exports, TheSwissTableExportProposesATextFile)
{
    show_graph_of(TYPE_VT62T);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    // std::nullopt cancels the dialog, but the proposed path has been recorded by then, and that
    // is what the test needs.
    messages.expect_path(std::nullopt);
    export_by(mnuMulti_ExportCSV);
    EXPECT_EQ(messages.path_requests[0].start_path, documents_folder() + "/EXPORT.TXT");
}

TEST_F(Exports, AFullDiskWarnsAndKeepsTheOlderFile)
{
    show_graph_of(TYPE_VT62T);
    const QString folder = sandbox.path("full");
    const QString path = folder + "/older";
    make_folder(folder);
    write_file(path, "older");
    // Writes fail inside this folder only. The ini file can still be written, so a failed path
    // that was remembered would show up below.
    set_file_fault_hook([&](FileOperation operation, const QString& file) {
        return operation == FileOperation::Write && file.startsWith(folder) ? ENOSPC : 0;
    });
    for (const MenuItem item : {mnuMulti_ExportJPG, mnuMulti_ExportBMP, mnuMulti_ExportMETA, mnuMulti_ExportCSV}) {
        messages.expect_path(path);
        messages.expect("No space left");
        export_by(item);
    }
    set_file_fault_hook({});
    EXPECT_EQ(read_file(path), "older");
    for (const char* key : {"PATH_JPG", "PATH_BMP", "PATH_META", "PATH_CSV"})
        EXPECT_NE(remembered(key), path) << key << ": a path that failed is proposed again";

    export_to(mnuMulti_ExportCSV, "b.csv");
    EXPECT_EQ(remembered("PATH_CSV"), sandbox.path("b.csv"));
}

TEST_F(Exports, AnExportNeverReplacesASpecialFileAndSaysSoInTheUsersLanguage)
{
    show_graph_of(TYPE_VT62T);
    Software_Settings.language_offset = GERMAN;
    const QString pipe = sandbox.path("pipe");
    // Opening a pipe for writing normally waits for a reader, so an export that tried could hang
    // the test. It has to notice the kind of file first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    for (const MenuItem item : {mnuMulti_ExportJPG, mnuMulti_ExportCSV}) {
        messages.expect_path(pipe);
        messages.expect("nie über ein Gerät");
        export_by(item);
    }
    // isFile() is false for a pipe; true would mean that a regular file had taken its place.
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_NE(remembered("PATH_JPG"), pipe);
}

TEST_F(Exports, TheTablePrintsAndCopiesAndTheGraphIsMailed)
{
    show_graph_of(TYPE_VT62T);
    const FilePrinter printer(sandbox.path("print.pdf"));
    export_by(mnuMulti_PrintCSV);
    ASSERT_EQ(printer.pages().size(), 2);
    // Row 100 is the last sample, so finding it on the second page shows that the table was
    // printed to its end.
    EXPECT_TRUE(printer.pages()[1].contains("100 " + graph().readings_table().text(100, 1)));

    graph().ButtonBar1_ItemClick(GraphCommand::Table);
    // The view counts samples from 0 and readings_table() from 1, so selecting row 0 must copy
    // text(1, 1).
    graph().readings_view().selectRow(0);
    choose(mnuCopyToClipboard);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(graph().readings_table().text(1, 1)));

    const FakeMailProgram program(sandbox.path("bin"));
    dialogs.expect<frmEmail>(
        [](frmEmail& mail) { EXPECT_TRUE(mail.txtEmail_Text->toPlainText().contains("Samples: 100")); });
    export_by(mnuMulti_ExportEMAIL);
}

TEST_F(Exports, TheEnhancedPrintShowsAlarmsAndEveryManifestRowAndLeavesTheChartAsItWas)
{
    // show_graph_of() does not serve here, since the manifest and the checksum flag have to be set
    // before the graph is shown.
    ASSERT_TRUE(start());
    Logger& logger = add_sample_logger(TYPE_VT451_MK3, 100);
    // Each line is padded to 64 characters, so the second starts at offset 64 of one unbroken
    // string.
    logger.UserManifestText = QString("First line").leftJustified(64) + QString("Second line").leftJustified(64);
    shown_download().data_in_file = shown_download().checksum_failed = true;
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    graph().ButtonBar1_ItemClick(GraphCommand::LineThickness);
    const ChartLook look = graph().chart().scene().look;

    // An opener that reports failure makes the print tell where the PDF lies. The last line of
    // that message is the path that pdf_pages() reads.
    const UrlOpener previous = set_url_opener([](const QUrl&) { return false; });
    messages.expect(pdf_report_folder());
    graph().ButtonBar1_ItemClick(GraphCommand::EnhancedPrint);
    set_url_opener(previous);

    const QStringList pages = pdf_pages(messages.shown.back().text.section('\n', -1));
    ASSERT_EQ(pages.size(), 2);
    for (const char* text : {"First line", "Second line", "00:01:00", "Bad Checksum"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    EXPECT_TRUE(pages[1].contains(graph().readings_table().text(100, 1)));
    EXPECT_EQ(graph().chart().scene().look.line_width, look.line_width);
    EXPECT_EQ(graph().chart().scene().look.legend, look.legend);
}

} // namespace
} // namespace zento::test
