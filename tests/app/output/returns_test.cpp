/*
 * Checks the records kept for loggers that may be returned, and the request form made from them.
 * Issues, reads and errors are added to an INI file for each logger, and the tests read single
 * values back from it. The window, or Make_RMA_PDF directly, then joins such a record with the
 * customer's details in a PDF beside the record, whose text is checked in turn. A record has to
 * exist before an error can be added to it or a request made from it.
 */
#include "app/core/ini_values.h"
#include "app/output/return_pdf.h"
#include "app/output/return_records.h"
#include "app/output/windows/return_request_window.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/user_settings.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cerrno>

namespace zento::test {
namespace {

using namespace onewire;
using testing::HasSubstr;

class Returns : public SandboxTest {
protected:
    static QString value(const QString& path, const QString& section, const QString& key)
    {
        // The word "missing" tells a key that is absent from one that is present but empty.
        return IniFile::load(path).value(section, key).value_or("missing");
    }

    const QString serial = "5A0000001C3D2241";
    const DayNumber start = day_number(QDate(2026, 6, 1), QTime(8, 30, 15));
};

TEST_F(Returns, AFullRingLosesItsOldestEntry)
{
    // The ring has ten slots. Days 3, 2 and 1 take slots 1 to 3 and days 4 to 10 the rest, so day
    // 11 must replace day 1 in slot 3: the oldest by issue time, not the one written first. Slot 1
    // keeps day 3, which is 4 June.
    for (const int day : {3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11})
        Add_RMA_Issue_History(
            {.serial_number = serial, .button_type = DS1921G_F5, .sample_rate_secs = day, .issue_time = start + day});

    const QString record = Open_RMA_Record(serial, DS1921G_F5);
    EXPECT_TRUE(record.endsWith("/RMA/Buttons/VT61/#VT61__5A0000001C3D2241.ini"));
    EXPECT_EQ(value(record, "ISSUE_HISTORY3", "SAMPLERATE"), "11");
    EXPECT_EQ(value(record, "ISSUE_HISTORY1", "STAMP"), "04/06/2026 08:30:15");
    EXPECT_EQ(value(record, "ISSUE_HISTORY1", "RH_ENABLED"), "missing");
    EXPECT_EQ(Open_RMA_Record(serial, DS1921H_F5), "");
    // The characters "../" become two underscores, so the serial number cannot lead out of its
    // model's folder.
    EXPECT_TRUE(Open_RMA_Record("../x", DS1923).endsWith("/VT64/#VT64____x.ini"));
}

TEST_F(Returns, ReadingAMissionAgainReusesItsSlotAndCountsOnlyNewCycles)
{
    // The first two reads share a mission start, so the second adds only 6 - 4 = 2 cycles and
    // overwrites slot 1. The third starts a second later and counts as a new mission: 4 + 2 + 3 =
    // 9 cycles in two slots.
    for (const auto& [seconds, cycles] : {std::pair{0, 4}, {0, 6}, {1, 3}})
        Add_RMA_Read_History({.serial_number = serial,
                              .button_type = DS1922T_F5,
                              .mission_start = add_seconds(start, seconds),
                              .cycles = cycles});

    const QString record = Open_RMA_Record(serial, DS1922T_F5);
    EXPECT_EQ(value(record, "LAST_UPDATE", "TOTAL_CYCLES"), "9");
    EXPECT_EQ(value(record, "READ_HISTORY1", "CYCLES"), "6");
    EXPECT_EQ(value(record, "READ_HISTORY3", "CYCLES"), "missing");
}

TEST_F(Returns, AnErrorReachesOnlyTheRecordOfItsSerialNumber)
{
    const QString record = Open_RMA_Record(serial, DS1921G_F5);
    // An empty text, a wildcard, a list and a mere beginning of the serial number must all fail to
    // match the record.
    for (const char* other : {"", "*", "5A;1C", "5A"})
        Add_RMA_Error_History(other, "stray", start);
    EXPECT_EQ(value(record, "LAST_UPDATE", "TYPE"), "missing");

    // The line break must become a space. Otherwise [LOGGER] would stand on a line of its own and
    // read as a new section of the INI file.
    Add_RMA_Error_History(serial, "CRC error\n[LOGGER]", start);
    EXPECT_EQ(value(record, "LAST_UPDATE", "TYPE"), "ERROR");
    EXPECT_EQ(value(record, "ERROR_HISTORY1", "ERROR"), "CRC error [LOGGER]");
}

TEST_F(Returns, TheFormChecksTheDetailsAndWritesTheRequest)
{
    FakeShell shell;
    ScriptedMessages messages;
    set_url_opener([](const QUrl&) { return true; });
    Add_RMA_Read_History({.serial_number = serial,
                          .button_type = DS1923,
                          .sample_rate_secs = 300,
                          .mission_start = start,
                          .last_reading = start + 1,
                          .rh_enabled = true,
                          .rh_max = 81.5});
    Add_RMA_Error_History(serial, "No logger is on the reader", start);
    const QString request = file_beside_record(Open_RMA_Record(serial, DS1923), "pdf");
    // The other details are stored before the form loads, so the first click has only the missing
    // name to complain about.
    set_user_setting("RMA", "EMAIL", "ann@example.com");
    set_user_setting("RMA", "PHONE", "01632 960001");
    set_user_setting("RMA", "ADDRESS", "2 Harbour Road, Hull");

    frmRMArequest form;
    form.load();
    form.show();
    auto* tree = form.findChild<QTreeWidget*>();
    // A row inside a closed branch has no rectangle to click on, so the tree is opened out first.
    tree->expandAll();
    const QTreeWidgetItem* model = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(model->text(0), "WNT-2");
    const auto click_serial = [&] {
        // The viewport, not the tree widget itself, receives the mouse events of a Qt item view.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(model->child(0)).center());
    };

    messages.expect("Contact name is to short");
    click_serial();
    form.findChild<QLineEdit*>("CUSTOMER")->setText("Ann Smith");
    QLineEdit& email = *form.findChild<QLineEdit*>("EMAIL");
    email.setText("ann@@example.com");
    messages.expect("Invalid email format");
    click_serial();
    EXPECT_EQ(email.text(), "ann@@example.com") << "what was typed stays, to be put right";
    EXPECT_FALSE(QFileInfo::exists(request));
    email.setText("ann@example.com");
    click_serial();
    const std::string page = pdf_pages(request).value(0).toStdString();
    for (const char* text : {"Customer Ann Smith", "United Kingdom", "WNT-2", "01/06/2026 08:30:15", "rMax", "81.5",
                             "No logger is on the reader"})
        EXPECT_THAT(page, HasSubstr(text));
    // The read above gave no cycles, so the form must leave that line out.
    EXPECT_THAT(page, testing::Not(HasSubstr("tCycle")));

    const QByteArray older = read_file(request);
    // Only the final rename of the PDF fails. The new document is given up at its last step, and
    // the older request must still be there byte for byte.
    set_file_fault_hook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Rename && path.endsWith(".pdf") ? ENOSPC : 0;
    });
    messages.expect("Error creating RMA report");
    click_serial();
    EXPECT_EQ(read_file(request), older);
    set_url_opener({});
}

TEST_F(Returns, TheRequestGivesOnlyTheFirmDetailsThatAreSet)
{
    Add_RMA_Read_History({.serial_number = serial, .button_type = DS1921G_F5, .mission_start = start});
    const QString record = Open_RMA_Record(serial, DS1921G_F5);
    // The customer's address avoids example.com, because the test takes that text in the form as a
    // sign of a placeholder.
    const ReturnCustomer customer{"Ann Smith", "2 Harbour Road, Hull", "ann@harbour.test", "01632 960001", "France"};

    ASSERT_TRUE(Make_RMA_PDF(record, customer));
    std::string page = pdf_pages(file_beside_record(record, "pdf")).value(0).toStdString();
    // Without a return address of the firm, the form sends the customer to the supplier.
    EXPECT_THAT(page, HasSubstr("this document to your supplier"));
    for (const char* placeholder : {"Tel:", "Email: ", "example.com", "Example"})
        EXPECT_THAT(page, testing::Not(HasSubstr(placeholder)));

    const QString ini = Main_Ini_File();
    ASSERT_TRUE(Write_Ini_String(ini, "FIRM", "TELEPHONE", "+31 20 555 0100"));
    ASSERT_TRUE(Write_Ini_String(ini, "FIRM", "RETURN_ADDRESS", "Orvik Service, Kade 4, Delft"));
    ASSERT_TRUE(Write_Ini_String(ini, "FIRM", "WEB_ADDRESS", "service.orvik.test"));
    // The settings are read again for each request, so the same record now gives the firm's
    // details. No e-mail address was set, so its label must still be absent.
    ASSERT_TRUE(Make_RMA_PDF(record, customer));
    page = pdf_pages(file_beside_record(record, "pdf")).value(0).toStdString();
    for (const char* text : {"to the address at the end of this form", "Tel: +31 20 555 0100",
                             "Orvik Service, Kade 4, Delft", "service.orvik.test"})
        EXPECT_THAT(page, HasSubstr(text));
    EXPECT_THAT(page, testing::Not(HasSubstr("Email: ")));
}

TEST(ReturnForm, TellsAnAddressFromAMistake)
{
    EXPECT_TRUE(IsValidEmail("a.b@c.example"));
    // Each text breaks one rule: empty, two @ signs, a dot just before or just after the @, two
    // dots together, a dot at the end, a space, no dot in the domain, and no @ at all.
    for (const char* text : {"", "a@b@c.d", "a.@b.c", "a@.bc", "a@b..c", "a@b.c.", "a b@c.d", "a.b@c", "ab.c"})
        EXPECT_FALSE(IsValidEmail(text)) << text;
}

} // namespace
} // namespace zento::test
