/*
 * Exercises the report window for a single tag: showing, redrawing, zooming, printing, exporting,
 * mailing, saving and reopening its download. The fixture installs its own decoder, which makes
 * the readings predictable, and a printer that writes to a file in the sandbox, whose pages the
 * tests read back as text. A test usually loads a sample tag into the report, queues the expected
 * messages, dialogs and popup choices, and then picks the menu item that raises them. Saved files
 * are found again in the logger file folder.
 */
#include "app/core/settings.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/windows/email_window.h"
#include "app/store/windows/download_grid.h"
#include "app/tag_report/log_decoder.h"
#include "app/tag_report/readings_model.h"
#include "app/tag_report/windows/axis_window.h"
#include "app/tag_report/windows/preview_window.h"
#include "app/tag_report/windows/report_tabs.h"
#include "app/tag_report/windows/report_window.h"
#include "platform/chart.h"
#include "platform/files.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/paper.h"
#include "tests/support/shell/main_window_test.h"
#include "tests/support/shell/ramp_decoder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cerrno>

namespace zento::test {
namespace {

using enum MenuItem;

class TagReport : public MainWindowTest {
protected:
    TagReport() { set_log_decoder(&decoder); }
    // The decoder is set for the whole program, so the pointer has to be withdrawn before the
    // member it points to is destroyed.
    ~TagReport() override { set_log_decoder(nullptr); }

    void show_fresh_download(int logger_type, int readings = 100)
    {
        // Starts the program only if no window exists yet, so a test can call this repeatedly in a
        // loop.
        ASSERT_TRUE(window || start());
        load_sample_tag(logger_type, readings);
        ASSERT_TRUE(window->show_graph(GraphWindow::TagReport));
        // Lets pending layout and paint events run before a test measures or clicks anything.
        QCoreApplication::processEvents();
    }

    // Looks the window up at each call and dereferences the result, so the report has to be
    // loaded. A reference must not be kept across a close or a rebuild.
    static frmGraphRpt& report() { return *find_form<frmGraphRpt>(); }
    static const ChartScene& scene() { return report().picGraph_Area->scene(); }

    static void click_row(int row)
    {
        QTableView& grid = *report().FlxGrid;
        const QModelIndex cell = grid.model()->index(row, 0);
        // A row outside the view has its rectangle outside the viewport, so without scrolling a
        // click on row 70 would miss.
        grid.scrollTo(cell);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
        QCoreApplication::processEvents();
    }

    /// Saves a download from the report, closes that and returns the tag file.
    QString store_a_download()
    {
        show_fresh_download(TYPE_VT411I);
        messages.expect("Data Saved");
        choose(ButtonSave);
        EXPECT_EQ(report().tabLogger_Info->lblData_Security_Method->text(), "Graph Data Saved");
        choose(mnuClose_Tag_Graph);
        // QDir matches name filters without regard to case by default, so this also finds *.SDB.
        // If nothing was saved, value(0) gives an empty entry and the path is empty.
        return QDir(Software_Settings.logger_file_folder).entryInfoList({"*.sdb"}).value(0).filePath();
    }

    void open_first_record()
    {
        // The file has just been written, so the browser's period has to reach the real present.
        clock.set_now(day_number(QDate::currentDate()));
        choose(ButtonOpen);
        Form& browser = *find_form("frmOpen_tag_file");
        // Marks the record through the model instead of a click. This is a toggle, so a second
        // call would take the mark away.
        browser.findChild<DownloadGrid*>()->downloads().toggle_mark(0);
        browser.findChild<QPushButton*>("cmdOpenFiles")->click();
    }

    RampDecoder decoder;
    // The sandbox belongs to the base class, so it already exists when this member is built.
    FilePrinter printer{sandbox.path("print.pdf")};
};

TEST_F(TagReport, ThePrintButtonOffersTheManifestLabel)
{
    show_fresh_download(TYPE_VT451_V2);
    choose_from_next_popup(mnuPop_Print_Label);
    choose(ButtonPrint);
    EXPECT_EQ(printer.title, "VT451T Manifest Label");
    EXPECT_TRUE(
        printer.pages().value(0).contains(shown_download().legacy_tag().Current_Tag_Info.manufacturer_serial_no));
}

TEST_F(TagReport, ASavedDownloadOpensIntoTheReport)
{
    store_a_download();
    open_first_record();
    ASSERT_TRUE(Is_Form_Loaded("frmGraphRpt"));
    // 100 is the default number of readings in show_fresh_download().
    EXPECT_EQ(scene().traces[0].values->size(), 100U);
    EXPECT_EQ(scene().subtitle, "Lorry 4");
    // A record that has come from a file has nothing left to save.
    EXPECT_FALSE(is_available(ButtonSave));
}

TEST_F(TagReport, TheShippedDecoderSaysThatItCannotAndChangesNothing)
{
    const QString tag_file = store_a_download();
    // The bytes are noted before the decoder is withdrawn, to show that an opening that fails does
    // not rewrite the file.
    const QByteArray stored = read_file(tag_file);
    set_log_decoder(nullptr);

    messages.expect("cannot be shown");
    open_first_record();
    EXPECT_TRUE(loaded_forms().isEmpty());
    EXPECT_TRUE(is_available(ButtonOpen));
    EXPECT_EQ(read_file(tag_file), stored);
}

TEST_F(TagReport, ARedrawKeepsTheUnsavedDownloadAndRefillsTheReadings)
{
    show_fresh_download(TYPE_VT410I);
    EXPECT_EQ(shown_download().legacy_tag().Tag_Readings.front().value, 0);
    // The redraw fills the readings anew and does not just relabel the axis: the first value goes
    // from 0 to 4000.
    choose(mnuShow_Process_Logger_electrical);
    EXPECT_EQ(shown_download().legacy_tag().Tag_Readings.front().value, 4000);
    EXPECT_EQ(scene().axes[0].title, "mA");
    EXPECT_FALSE(shown_download().data_saved);

    messages.expect("Save Graph now?", Answer::Cancel);
    choose(mnuClose_Tag_Graph);
    // Cancel has kept the raw log, so the next close asks again. No then discards it.
    EXPECT_FALSE(shown_download().legacy_tag().Raw_Log_Bytes.isEmpty());
    messages.expect("Save Graph now?", Answer::No);
    choose(mnuClose_Tag_Graph);
    EXPECT_TRUE(shown_download().legacy_tag().Raw_Log_Bytes.isEmpty());
    EXPECT_TRUE(is_available(mnuOpen_Tag_File));
}

TEST_F(TagReport, TheConfigurationsOkRebuildsItWithoutAQuestion)
{
    show_fresh_download(TYPE_VT410);
    choose(mnuConfig);
    Form& configuration = *find_form("frmConfig");
    configuration.findChild<QAbstractButton*>("chkHeavy_Trace")->setChecked(true);
    // No question is queued although the download is unsaved: the report is rebuilt around it, and
    // ButtonSave is still available afterwards.
    configuration.findChild<QAbstractButton*>("cmdOK_Form")->click();

    ASSERT_TRUE(Is_Form_Loaded("frmGraphRpt"));
    EXPECT_GT(scene().look.line_width, ChartLook().line_width);
    EXPECT_TRUE(is_available(ButtonSave));
}

TEST_F(TagReport, ZoomsTakesAnAxisAndGoesBack)
{
    show_fresh_download(TYPE_VT410);
    const ChartRange full = scene().shown_values(0);
    Chart* graph = report().picGraph_Area;
    QTest::mousePress(graph, Qt::LeftButton, {}, graph->rect().center());
    // The drag goes 120 pixels right and 80 up from the centre, so it narrows the dates as well as
    // the values.
    QTest::mouseRelease(graph, Qt::LeftButton, {}, graph->rect().center() + QPoint(120, -80));
    ASSERT_TRUE(is_available(ButtonUnZoom));
    const ChartRange zoomed_dates = scene().shown_dates();

    dialogs.expect<frmYaxis_Change>([&](frmYaxis_Change& dialog) {
        const auto enter = [&](const char* low, const char* high) {
            dialog.txtMinimum->setText(low);
            dialog.txtMaximum->setText(high);
            QTest::keyClick(&dialog, Qt::Key_Return);
        };
        // Meant for the first entry only: from 30 to 30 has no height and is refused, and the
        // dialog stays open for -5 to 30.
        messages.expect("maximum above the minimum");
        enter("30", "30");
        enter("-5", "30");
    });
    choose(mnuSet_Yaxis);
    EXPECT_EQ(scene().shown_values(0), (ChartRange{-5, 30}));
    // The typed axis replaces the range of values alone; the dates keep the zoom from the drag.
    EXPECT_EQ(scene().shown_dates(), zoomed_dates);

    // A single step back undoes both the drag and the typed axis.
    choose(ButtonUnZoom);
    EXPECT_EQ(scene().shown_values(0), full);
    EXPECT_FALSE(is_available(ButtonUnZoom));
}

TEST_F(TagReport, AnEmptyOrTinyLogShowsAndPrints)
{
    // With no reading or just one there is no span between first and last from which to scale the
    // graph.
    for (const int readings : {0, 1}) {
        show_fresh_download(TYPE_VT450_MK2, readings);
        report().tabLogger_Info->setCurrentIndex(ReportTabs::CursorInfo);
        choose(mnuGraph_Info);
        messages.expect("custom page title", Answer::No);
        choose(mnuPrint_Whole_Table);
        // Even an empty log prints a page.
        EXPECT_EQ(printer.pages().size(), 1);
    }
}

TEST_F(TagReport, PrintsTheWholeTableAndTheMarkedRows)
{
    show_fresh_download(TYPE_VT411_V10, 86);
    messages.expect("custom page title", Answer::Yes);
    messages.expect_input("graph title", QString(60, 'T'));
    choose(mnuPrint_Whole_Table);
    QStringList pages = printer.pages();
    ASSERT_EQ(pages.size(), 2);
    // Reading n lies n minutes after 08:00, so number 44 is at 08:44.
    for (const char* text : {"Page 2 of 2", "Northern Cold Stores", "8.5 bar", "44 01/01/2024 08:44:00 2.688"})
        EXPECT_TRUE(pages[1].contains(text)) << text << pages[1].toStdString();
    // Of the 60 letters entered, the printed title keeps 50.
    EXPECT_EQ(pages[1].section('\n', 0, 0).trimmed(), QString(50, 'T'));

    EXPECT_FALSE(is_available(mnuPrint_Selected_Table));
    QCoreApplication::processEvents();
    // The second click on row 5 takes its mark away, which leaves rows 2 and 70.
    for (const int row : {2, 5, 70, 5})
        click_row(row);
    EXPECT_TRUE(is_available(mnuPrint_Selected_Table));
    messages.expect("custom page title", Answer::No);
    choose_from_next_popup(mnuPop_Print_Selected_Table);
    choose(ButtonPrint);
    pages = printer.pages();
    ASSERT_EQ(pages.size(), 1);
    // Rows 2 and 70 print as readings 3 and 71, at 08:03 and 09:11, so the text matches twice. Row
    // 5, if still marked, would make it three.
    EXPECT_EQ(pages[0].count("01/01/2024 0"), 2) << "the marked rows, beside the issue date";
    EXPECT_TRUE(pages[0].contains("71 01/01/2024 09:11:00"));
    EXPECT_TRUE(is_available(ButtonPrint));
}

TEST_F(TagReport, AFailedChecksumIsPrintedOnEveryPage)
{
    show_fresh_download(TYPE_VT410, 50);
    for (const bool failed : {false, true}) {
        shown_download().legacy_tag().Current_Tag_Info.record_checksum_failed = failed;
        messages.expect("custom page title", Answer::No);
        choose(mnuPrint_Whole_Table);
        // filter() counts the pages that contain the word, not how often it occurs. The 50
        // readings take two pages, and both have to carry it.
        EXPECT_EQ(printer.pages().filter("checksum", Qt::CaseInsensitive).size(), failed ? 2 : 0);
    }
}

TEST_F(TagReport, ThePreviewStaysUntilThePageHasPrinted)
{
    show_fresh_download(TYPE_VT410);
    // This all runs while the preview is open, inside the choose() that follows it.
    dialogs.expect<frmPrint_Preview>([&](frmPrint_Preview& preview) {
        // The folder does not exist, so printing fails. The message names the path, and the
        // preview has to stay for another attempt.
        printer.path = sandbox.path("missing/print.pdf");
        printer.landscape = true;
        messages.expect("Landscape is not supported.");
        preview.cmdPrint_Settings->click();
        EXPECT_EQ(preview.lblPaper_Size->text(), "A4");
        messages.expect("missing/print.pdf");
        preview.cmdPrint->click();
        ASSERT_TRUE(preview.is_loaded());

        messages.expect_path(sandbox.path("a.emf"));
        messages.expect("File Exported.");
        preview.cmdExport->click();

        // With a path that can be written and portrait again, the same preview prints, and only
        // then closes.
        printer.path = sandbox.path("print.pdf");
        printer.landscape = false;
        preview.cmdPrint_Settings->click();
        messages.expect("Graph Printed");
        preview.cmdPrint->click();
        EXPECT_FALSE(preview.is_loaded());
    });
    choose(mnuPrint_Graph);

    for (const char* text : {"Lorry 4", "310005", "+13.90 °C"})
        EXPECT_TRUE(printer.pages().value(0).contains(text)) << text;
    // Needs the outside program emf2svg-conv. Its exit code of 0 shows that another reader can
    // make sense of the exported picture.
    EXPECT_EQ(QProcess::execute("emf2svg-conv", {"-i", sandbox.path("a.emf"), "-o", sandbox.path("a.svg")}), 0);
}

TEST_F(TagReport, ExportsCopiesAndMails)
{
    show_fresh_download(TYPE_VT410);
    messages.expect_path(sandbox.path("a.csv"));
    messages.expect("File Exported");
    choose(mnu_Export_File);
    // Reading 100 is 100 minutes after 08:00, hence 09:40.
    EXPECT_TRUE(read_file(sandbox.path("a.csv")).contains("100,01/01/2024 09:40:00,+13.90,High Alarm Triggered"));

    messages.expect("copied to the clipboard");
    choose(mnuPaste_To_Clipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), report().picGraph_Area->size());

    const FakeMailProgram program(sandbox.path("bin"));
    dialogs.expect<frmEmail>([](frmEmail& mail) { EXPECT_TRUE(mail.txtEmail_Text->toPlainText().contains("310005")); });
    choose(mnuEmail_Graph);
}

TEST_F(TagReport, CancellingTheDescriptorKeepsIt)
{
    show_fresh_download(TYPE_VT410);
    // No value stands for a cancelled input, unlike the blank text further down, which is refused
    // with a message.
    messages.expect_input("Change log descriptor", std::nullopt);
    choose(mnuChangeLogDescriptor);
    EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.graph_title, "Lorry 4");

    messages.expect_input("Change log descriptor", QString(40, 'd'));
    choose(mnuChangeLogDescriptor);
    // Of the 40 letters entered, the descriptor keeps 32.
    EXPECT_EQ(scene().subtitle, QString(32, 'd'));

    messages.expect_input("Change log descriptor", " ");
    messages.expect("Log descriptor not set.");
    choose(mnuChangeLogDescriptor);
}

TEST_F(TagReport, AnUnsavedReportCanStopTheProgramFromEndingOrBeSavedOnTheWayOut)
{
    show_fresh_download(TYPE_VT411I);
    choose(mnuGraph_Info);

    messages.expect("Save Graph now?", Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(Is_Form_Loaded("frmGraphRpt"));

    // The cancelled close left the report open and unsaved, so the question is asked again, and
    // this time the file is written before the program ends.
    messages.expect("Save Graph now?", Answer::Yes);
    messages.expect("Data Saved");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(loaded_forms().isEmpty());
    EXPECT_EQ(QDir(Software_Settings.logger_file_folder).entryList({"*.SDB"}).size(), 1);
}

TEST_F(TagReport, ASaveThatWorksAfterAFailedOneSaysSo)
{
    // The toolbar button and the menu item are both tried, since each has to work again after a
    // failure.
    for (const MenuItem item : {ButtonSave, mnuSave_Graph_File}) {
        SCOPED_TRACE(window ? window->action(item).text().toStdString() : "");
        forget_shown_data(); // as every read does
        show_fresh_download(TYPE_VT411I);
        // Only the rename fails, as on a full disk; for other operations the hook returns 0, which
        // means no fault.
        set_file_fault_hook(
            [](FileOperation operation, const QString&) { return operation == FileOperation::Rename ? ENOSPC : 0; });
        messages.expect("No space left");
        messages.expect("Error adding data to new file!");
        choose(item);
        // The item has to stay available after the failure, or the user could not try again.
        EXPECT_TRUE(is_available(item));

        // An empty hook ends the fault, so the same choice now succeeds.
        set_file_fault_hook({});
        messages.expect("Data Saved");
        choose(item);
        EXPECT_EQ(report().tabLogger_Info->lblData_Security_Method->text(), "Graph Data Saved");
        choose(mnuClose_Tag_Graph);
        // Removes the saved file so that the next pass does not find it in the folder.
        QFile::remove(QDir(Software_Settings.logger_file_folder).entryInfoList({"*.SDB"}).value(0).filePath());
    }
}

} // namespace
} // namespace zento::test
