/*
 * Checks the PDF report of a graph by making it, catching the file that is handed to the URL
 * opener, and reading its pages back as text. The fixture holds a small report whose table cells
 * carry their own row and column, so the text of a page shows where the layout put each reading.
 * Other tests look at the document's properties, the file name, and what stays on disk when a
 * write fails.
 */
#include "app/core/settings.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/graph_pdf.h"
#include "app/output/output_texts.h"
#include "app/output/report_pdf.h"
#include "app/output/windows/pdf_reports.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>

namespace zento::test {
namespace {

using testing::ElementsAre;

class GraphPdf : public SandboxTest {
protected:
    GraphPdf()
    {
        logger.logger_type = TYPE_VT9000;
        logger.Serial_No = "A1";
        report.graph = [](QPainter&, const QRectF&) {};
        report.calibration = "Calibrated 01/02/2026";
        // The nine headings pair with the nine values of the one channel, which a test looks for
        // as a single line of text.
        report.statistics_headings = {"Channel", "Name", "Input", "Max", "Min", "Mean", "Dev", "MKT", "Alarm"};
        report.channels = {{{"CH1", "Fridge", "RTD", "8", "2", "5", "6", "5.2", "True"}}};
    }
    // The opener installed below captures this fixture, so it has to be taken out before the
    // fixture is gone.
    ~GraphPdf() override { set_url_opener(previous_opener); }

    /// Cell "r7c2" is column 2 of row 7.
    void give_readings(int rows, int value_columns)
    {
        // Columns count from 0, so one value column gives columns 0 to 2, and sixteen give 0 to
        // 17. The readings themselves start at row 1.
        report.readings = {rows, value_columns + 2,
                           [](int row, int column) { return QString("r%1c%2").arg(row).arg(column); }};
    }

    QStringList printed_pages()
    {
        // The opener runs inside this call, so `opened` names the new file as soon as it returns.
        EXPECT_TRUE(Make_Single_Graph_PDF(logger, report));
        return pdf_pages(opened);
    }

    ScriptedMessages messages;
    VT9000_Class logger;
    GraphReport report;
    QString opened;
    // Installing the opener returns the one it replaces. `opened` is declared earlier, so it
    // already exists when the lambda can first write to it.
    UrlOpener previous_opener = set_url_opener([this](const QUrl& url) {
        opened = url.toLocalFile();
        return true;
    });
};

TEST_F(GraphPdf, ReadingsRunDownABlockThenAcross)
{
    logger.OwnerManifestText = "Northern Cold Stores";
    // The space at the end must be trimmed, because the checks below want the line end straight
    // after the name.
    Software_Settings.company_name = "Hull Pharma Ltd ";
    // A page of readings holds four blocks of 80 rows. The first page is the summary, rows 1 to
    // 320 fill the second, and row 321 alone needs a third.
    give_readings(321, 1);
    const QStringList pages = printed_pages();

    ASSERT_EQ(pages.size(), 3);
    for (const char* text : {"Page 1 of 3.", "Northern Cold Stores", "Calibrated", "CH1 Fridge RTD 8 2 5 6 5.2 True",
                             "Signature 2:", "Zento PDF [V4.1.46]"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    EXPECT_TRUE(pages[1].contains("r1c1 r1c2 r81c1 r81c2 r161c1 r161c2 r241c1 r241c2"));
    EXPECT_TRUE(pages[2].contains("r321c1 r321c2"));
    EXPECT_THAT(pages.filter("End of report"), ElementsAre(pages.last()));
    // The company heads every page, as the configuration's Languages page says, and is the document's author.
    EXPECT_EQ(pages.filter("Hull Pharma Ltd\n").size(), 3);
    QProcess information;
    information.start("pdfinfo", {opened});
    ASSERT_TRUE(information.waitForFinished() && information.exitCode() == 0);
    const QString properties = information.readAllStandardOutput();
    EXPECT_TRUE(properties.contains(QRegularExpression("Author: +Hull Pharma Ltd\n"))) << properties.toStdString();
    EXPECT_TRUE(properties.contains(QRegularExpression("Title: +Zento PDF\n"))) << properties.toStdString();
    EXPECT_TRUE(properties.contains("CreationDate:")) << properties.toStdString();
    // A complaint from pdfinfo about the structure of the file would appear here even when it
    // exits with 0.
    EXPECT_TRUE(information.readAllStandardError().isEmpty());
}

TEST_F(GraphPdf, AWideTableStillHasEightyRowsOnAPage)
{
    // With sixteen value columns there is room for one block only, so row 81 already starts a new
    // page.
    give_readings(81, 16);
    const QStringList pages = printed_pages();
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains("r80c17"));
    EXPECT_TRUE(pages[2].contains("r81c17"));
}

TEST_F(GraphPdf, WithoutReadingsTheFirstPageIsTheLast)
{
    // An owner text that contains NOT SET is left out of the report, and an interval of 0 months
    // drops the calibration line although the report has one.
    logger.OwnerManifestText = "owner NOT SET yet";
    Software_Settings.cal_interval_months = 0;
    give_readings(0, 1);
    const QStringList pages = printed_pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Page 1 of 1.") && pages[0].contains("End of report"));
    EXPECT_FALSE(pages[0].contains("owner") || pages[0].contains("Calibrated"));
}

TEST_F(GraphPdf, TheFileIsNamedAfterTheModelThatTheLoggerNames)
{
    // The digits after VT9 end up in the branded name, and a logger without a model gets 000.
    for (const auto& [model, name] : {std::pair{"VT9104", "QMX-104_A1_"}, {"", "QMX-000_A1_"}}) {
        logger.TypeString = model;
        const QStringList pages = printed_pages();
        EXPECT_TRUE(QFileInfo(opened).fileName().startsWith(name)) << opened.toStdString();
        EXPECT_FALSE(pages.value(0).contains("example")) << "no placeholder in the footer";
    }
    Software_Settings.company_name = "Acme";
    // The company goes in as the author, but the creator stays the same whatever company is set.
    EXPECT_EQ(pdf_properties().creator, "Zento");
}

TEST_F(GraphPdf, ASerialNumberCannotLeaveTheReportFolder)
{
    // The slashes and dots must not act as a path: the file still lies directly in the report
    // folder, and its name ends in the sandbox's date and time.
    logger.Serial_No = "/../../x";
    printed_pages();
    EXPECT_EQ(QFileInfo(opened).path(), pdf_report_folder());
    EXPECT_TRUE(opened.endsWith("x_15062026_100000.pdf"));
}

TEST_F(GraphPdf, AFullDiskWarnsOnceAndKeepsTheOlderFile)
{
    printed_pages();
    // Emptying `opened` lets the last check prove that the failed report was not shown.
    const QString path = std::exchange(opened, {});
    const QByteArray older = read_file(path);

    give_readings(10, 1);
    // The hook returns an error number to make an operation fail, or 0 to let it through. Only
    // writes inside the report folder fail here.
    set_file_fault_hook([](FileOperation operation, const QString& file) {
        return operation == FileOperation::Write && file.startsWith(pdf_report_folder()) ? ENOSPC : 0;
    });
    messages.expect("uable to overwrite file");
    EXPECT_FALSE(Make_Single_Graph_PDF(logger, report));

    EXPECT_EQ(read_file(path), older);
    // Hidden files count too, so a half-written temporary file left behind would fail the test.
    EXPECT_EQ(QDir(pdf_report_folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST(ScratchPicture, OnlyAScratchFileBecomesItsPicture)
{
    // The ending must be .tmp, in capitals or not. With another ending, or with no dot before the
    // letters, the result is empty and not the unchanged path.
    EXPECT_EQ(Change_Tmp_To_Jpg("/tmp/Zen1a2B3c.tmp"), "/tmp/Zen1a2B3c.jpg");
    EXPECT_EQ(Change_Tmp_To_Jpg("/tmp/ZEN1.TMP"), "/tmp/ZEN1.jpg");
    EXPECT_EQ(Change_Tmp_To_Jpg("/tmp/graph.tmp.bak"), "");
    EXPECT_EQ(Change_Tmp_To_Jpg("/tmp/tmp"), "");
    EXPECT_EQ(Change_Tmp_To_Jpg(""), "");
}

} // namespace
} // namespace zento::test
