/*
 * Prints the readings table and the file list through a printer that writes a PDF into the
 * sandbox, then checks the page count and the text. The tests set the printer's page range, its
 * cancel flag or its path before they print, and queue the messages that must follow. Cells name
 * their own row and column, so the text shows which part of the table reached a page.
 */
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/output/text_table.h"
#include "app/output/windows/table_print.h"
#include "platform/clock.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QLocale>

#include <sys/stat.h>

namespace zento::test {
namespace {

TextTable numbered_cells(int rows, int columns)
{
    // Row 0 holds the headings, so a table of 3 rows is asked for rows 0 to 3.
    return {rows, columns, [](int row, int column) { return QString("r%1c%2").arg(row).arg(column); }};
}

class TablePrint : public SandboxTest {
protected:
    static void print_readings(int rows) { Print_Multi_Graph_Table(numbered_cells(rows, 4), "Lorry 4", "QMX-104"); }

    FakeShell shell;
    ScriptedMessages messages;
    FilePrinter printer{sandbox.path("print.pdf")};
};

TEST_F(TablePrint, OnlyDataRowsCountTowardsThePages)
{
    // A page holds 66 data rows and the heading row is not counted. An empty table still prints
    // one page.
    for (const auto& [rows, pages] : {std::pair(0, 1), {66, 1}, {67, 2}}) {
        print_readings(rows);
        EXPECT_EQ(printer.pages_offered, pages);
        EXPECT_EQ(printer.pages().size(), pages);
    }
    EXPECT_FALSE(Is_Form_Loaded("frmTable_Print"));
}

TEST_F(TablePrint, PrintsFromTheFirstChosenPageToTheLast)
{
    // Pages 2 and 3 hold rows 67 to 132 and 133 to 198. The total in the footer is the last chosen
    // page, 3, although 300 rows would fill five pages.
    printer.range = PageRange{2, 3};
    print_readings(300);
    const QStringList pages = printer.pages();
    ASSERT_EQ(pages.size(), 2);
    for (const char* text : {"Lorry 4", "r0c1 r0c2 r0c3", "67 r67c1 r67c2 r67c3", "r132c3", "Page 2 of 3"})
        EXPECT_TRUE(pages[0].contains(text)) << text;
    EXPECT_TRUE(pages[1].contains("r198c3"));
}

TEST_F(TablePrint, ARefusalACancelAndAFailureAreEachReported)
{
    // 661 rows are one more than ten full pages, so the user is asked first. The 660 rows printed
    // next fit on ten pages and bring no question.
    messages.expect("requires 11 pages", Answer::No);
    messages.expect("Table print aborted");
    print_readings(661);

    printer.cancel = true;
    messages.expect("Print cancelled");
    print_readings(660);
    EXPECT_FALSE(QFile::exists(printer.path));

    printer.cancel = false;
    printer.path = sandbox.path("missing/print.pdf");
    messages.expect("Error generating print");
    print_readings(1);

    printer.path = sandbox.path("pipe");
    // A named pipe exists but is not a regular file, so it must be refused with a message of its
    // own.
    ASSERT_EQ(::mkfifo(QFile::encodeName(printer.path), 0600), 0);
    messages.expect("never over a device");
    print_readings(1);
}

TEST_F(TablePrint, EachListIsHeadedByTheCompany)
{
    Software_Settings.company_name = "Hull Pharma Ltd";
    print_readings(3);
    EXPECT_TRUE(printer.pages().value(0).startsWith("Hull Pharma Ltd Lorry 4\n"))
        << printer.pages().value(0).toStdString();
    Print_File_List(numbered_cells(3, 13));
    EXPECT_TRUE(printer.pages().value(0).startsWith("Hull Pharma Ltd ")) << printer.pages().value(0).toStdString();
}

TEST_F(TablePrint, TheFileListHasEachHeadingOverItsColumn)
{
    Print_File_List(numbered_cells(60, 13));
    const QStringList pages = printer.pages();
    ASSERT_EQ(pages.size(), 1);
    // The table has thirteen columns, but the printed line ends after column 9.
    EXPECT_TRUE(pages[0].contains("r0c1 r0c2 r0c3 r0c4 r0c5 r0c6 r0c7 r0c8 r0c9\n")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("r60c9\n") && pages[0].contains("Page 1 of 1"));
}

TEST_F(TablePrint, EachPrintDateTakesTheOneFormOfTheLanguage)
{
    for (const char* locale : {"de_DE", "fr_FR", "nl_NL"}) {
        QLocale::setDefault(QLocale(locale));
        const DayNumber now = the_clock().now();
        // A date in the long form would contain the short name of the month, so its absence shows
        // that only the one form was used.
        const QString month = QLocale().monthName(date_of(now).month(), QLocale::ShortFormat);
        print_readings(3);
        // The text is kept here because the file list goes to the same printer path next.
        const QString table = printer.pages().value(0);
        Print_File_List(numbered_cells(3, 13));
        for (const QString& page : {table, printer.pages().value(0)}) {
            EXPECT_TRUE(page.contains(Format_Local_Date(now, false))) << locale << page.toStdString();
            EXPECT_FALSE(page.contains(month)) << locale << page.toStdString();
        }
    }
}

} // namespace
} // namespace zento::test
