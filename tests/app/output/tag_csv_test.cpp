/*
 * Checks the CSV export of the legacy tag that is currently shown, first as text and then as a
 * file. The text tests load a sample tag, change single fields in the shared download and compare
 * the lines that tag_csv_text makes from it. The export test goes through the path question, the
 * written file and the closing message, for a cancelled, a successful and a failed export.
 */
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/tag_csv.h"
#include "app/output/windows/tag_csv_export.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/sandbox.h"

#include <cerrno>

namespace zento::test {
namespace {

class TagCsv : public SandboxTest {
protected:
    static QStringList lines()
    {
        // The text ends with a line break, so splitting it leaves an empty last entry, which a
        // full comparison has to include.
        return tag_csv_text(shown_download().legacy_tag().Current_Tag_Info, shown_download().legacy_tag().Tag_Readings)
            .split("\r\n");
    }

    NoLoggersInMemory nothing_loaded;
    ScriptedMessages messages;
};

TEST_F(TagCsv, ATemperatureTagHasThisLayout)
{
    load_sample_tag(TYPE_VT450_MK2);
    shown_download().legacy.temperature_readings = true;
    // The added null must not show up in any line of the expected text.
    shown_download().legacy_tag().Current_Tag_Info.manifest_text += QChar::Null;
    shown_download().legacy_tag().Current_Tag_Info.date_of_manufacture = day_number({2020, 3, 4});
    shown_download().legacy_tag().Current_Tag_Info.date_of_calibration = day_number({2023, 5, 6});
    // With this time at 0, the high setpoint is expected as Not Set.
    shown_download().legacy_tag().Current_Tag_Info.alarm_max_time = 0;
    const DayNumber at = sample_issue_time;
    // Values are in thousandths of a degree: -40000 gives -40.00 and 9125 gives +9.12. An invalid
    // reading comes out as -64.00 with no alarm text, although its alarm code 3 gives Low Alarm
    // Triggered in the row before it.
    shown_download().legacy_tag().Tag_Readings = {
        {0, 1, at}, {-40000, 3, at}, {invalid_reading, 3, at}, {280000, 12, at}, {9125, 8, at}};

    EXPECT_EQ(lines(), (QStringList{"Zento file export",
                                    "",
                                    "file created on 15/06/2026 10:00:00",
                                    "",
                                    "",
                                    "Logger Type: " + Get_Branded_Model_Name(Get_Model_Name(TYPE_VT450_MK2)),
                                    "Logger Serial No.: 310002",
                                    "Issue Time/Date: 01/01/2024 08:00:00",
                                    "Customer Tag No:42",
                                    "Date of Manufacture = 04/03/2020",
                                    "Last Calibration: = 06/05/2023",
                                    "\"User Manifest:=Vaccines, batch 17\"",
                                    "Owner Manifest: = Not Supported",
                                    "",
                                    "Low Alarm Setpoint= +2.25°C",
                                    "High Alarm Setpoint= Not Set",
                                    "",
                                    "Index  , Date/Time,Temperature: °C, Alarm Info; ",
                                    "1,01/01/2024 08:00:00,+0.00,Below Low Setpoint",
                                    "2,01/01/2024 08:00:00,-40.00,Low Alarm Triggered",
                                    "3,01/01/2024 08:00:00,-64.00,",
                                    "4,01/01/2024 08:00:00,+280.00,High Alarm Triggered",
                                    "5,01/01/2024 08:00:00,+9.12,",
                                    "",
                                    "",
                                    "End of File.",
                                    ""}));
}

TEST_F(TagCsv, AVoltageTagUnderADecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With a comma as the decimal sign, the fields are separated by semicolons. The alarm heading
    // contains a semicolon itself and therefore has to be quoted.
    Machine_Info.decimal_char = ',';
    // This unit is set before the tag is loaded, and the lines below expect bar, so the loaded
    // tag's own unit must win.
    shown_download().legacy.process_units = "V";
    load_sample_tag(TYPE_VT410_V10);
    shown_download().legacy_tag().Tag_Readings = {{1250, 4, sample_issue_time}};

    EXPECT_THAT(lines(),
                testing::IsSupersetOf<QString>({"Owner Manifest: =Northern Cold Stores", "Low Alarm Setpoint= 2,25bar",
                                                "Index  ; Date/Time;Process Variable (bar);\" Alarm Info; \"",
                                                "1;01.01.2024 08:00:00;1,25;Above High Setpoint"}));
    // The same tag now has to be written as a voltage, with three decimals instead of two: 1250
    // becomes 1,250 and not 1,25.
    shown_download().legacy.electrical_units = true;
    EXPECT_THAT(lines(), testing::IsSupersetOf<QString>({"Low Alarm Setpoint= 7,600V",
                                                         "Index  ; Date/Time;Voltage;\" Alarm Info; \"",
                                                         "1;01.01.2024 08:00:00;1,250;Above High Setpoint"}));
}

TEST_F(TagCsv, OnlyAWrittenFileIsCalledExported)
{
    load_sample_tag(TYPE_VT410);
    shown_download().legacy.temperature_readings = true;
    shown_download().legacy_tag().Current_Tag_Info.manufacturer_serial_no = "../7";
    const QString path = sandbox.path("tag.csv");

    // No path stands for a user who closes the question without choosing a file.
    messages.expect_path(std::nullopt);
    messages.expect("Export Cancelled");
    Export_Tag_File_CSV();
    // The "../" of the serial number becomes two underscores, so the suggested file stays on the
    // desktop.
    EXPECT_EQ(messages.path_requests[0].start_path, desktop_folder() + "/Zyntra___7.csv");

    messages.expect_path(path);
    messages.expect("File Exported");
    Export_Tag_File_CSV();
    // The literal is split because C is a hexadecimal digit and would otherwise be taken into the
    // escape before it.
    EXPECT_TRUE(read_file(path).contains("Temperature: \xB0"
                                         "C"))
        << "a spreadsheet reads Windows-1252 as it stands";

    // The letter ł does not exist in Windows-1252, which forces the other encoding. The quotes and
    // the comma test the CSV rules: the field is put in quotes and the quotes inside it are
    // doubled.
    shown_download().legacy_tag().Current_Tag_Info.user_manifest_text = "Chłodnia \"B\", 2";
    messages.expect_path(path);
    messages.expect("File Exported");
    Export_Tag_File_CSV();
    const QByteArray unicode = read_file(path);
    EXPECT_TRUE(unicode.startsWith("\xEF\xBB\xBF")) << "what Windows-1252 cannot hold goes out as marked UTF-8";
    EXPECT_TRUE(QString::fromUtf8(unicode).contains("\"User Manifest:=Chłodnia \"\"B\"\", 2\""));

    // Every write now fails with ENOSPC, whose number on Linux, 28, must appear in the message.
    // The file from the export before it must stay as it was.
    set_file_fault_hook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Write ? ENOSPC : 0; });
    messages.expect_path(path);
    messages.expect(" - 28");
    Export_Tag_File_CSV();
    EXPECT_EQ(read_file(path), unicode);
}

} // namespace
} // namespace zento::test
