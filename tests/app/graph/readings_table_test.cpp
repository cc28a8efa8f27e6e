/*
 * Fills a graph window with known readings and compares its readings table, the statistics and the
 * CSV export as text. Two tests skip the window and hand write_readings_csv a small table of their
 * own, so that only quoting and encoding are at work. The others put settings and readings in
 * place first, call show(), and then read the result through row(), cell(), exported_lines() or
 * the view. Expected times start at 08:01:00 on 1 January 2024 and rise by a minute per reading
 * unless a test moves them.
 */
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/graph/csv_export.h"
#include "app/graph/windows/readings_view.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/vt9000_logger.h"
#include "platform/encodings.h"
#include "platform/files.h"
#include "tests/app/graph/graph_test.h"

#include <cerrno>

namespace zento::test {
namespace {

class ReadingsTableTest : public GraphTest {
protected:
    // Row 0 is the heading and reading n is row n. Cells 0 and 1 hold the reading's number and its
    // time, so section('|', 2) in the tests starts at the first channel.
    QString row(int number) const
    {
        QStringList cells;
        for (int column = 0; column < window->readings_table().columns; ++column)
            cells << window->readings_table().text(number, column);
        return cells.join('|');
    }

    // Writes export.csv into the sandbox on each call, replacing the last one. The file ends in a
    // line break, so the split leaves an empty string as the last entry.
    QStringList exported_lines() const
    {
        EXPECT_TRUE(window->transfer_Table_to_CSV(sandbox.path("export.csv")));
        return decode_text_file(read_file(sandbox.path("export.csv"))).split("\r\n");
    }
};

TEST_F(ReadingsTableTest, ChannelsComeInOrderThenLethalityThenSumsAndOnlyTemperaturesAreConverted)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    Software_Settings.lethality_enabled = true;
    Software_Settings.lethality_units = "F0";
    add_sample_logger(TYPE_VT9000, 3);
    // 111.11 °C is 231.998 °F and shows as 232.00, and 131.11 °C shows as 268.00. The 50 of
    // Channel 2 stays 50.00 because it is no temperature.
    values(1) = {111.11F, 111.11F, 131.11F};
    values(2) = {50, 50, 50.126F};
    values(5) = {1, 1, 1.234567F};
    values(6) = {100, 100, 100};
    values(9) = {0.4F, 0.5F, 11};
    show();
    // Each heading names its channel as the tree does, and the unit of what it shows.
    EXPECT_EQ(row(0),
              "|Date / Time|Channel 1 (°F)|Channel 2 (%RH)|Channel 5 (bar)|Channel 6 (Ω)|Channel 9|Channel 1:F0|"
              "Channel 9:SUM");
    // Each channel with the decimals that its readings need as they are shown, on every row.
    EXPECT_EQ(row(1), "1|01/01/2024 08:01:00|232.00|50.00|1.000000|100|0.4|0|0.4");
    // Lethality 1.1 fits a step rated at the mean of its two readings: 0.1 minute at 111.11 °C,
    // then one minute at 121.11 °C, halfway between 111.11 and 131.11. The sum of Channel 9 is 0.4
    // + 0.5 + 11 = 11.9.
    EXPECT_EQ(row(3), "3|01/01/2024 08:03:00|268.00|50.13|1.234567|100|11.0|1.1|11.9");
}

// The statistics of a frequency stop at two decimals; its scaled readings in the table show what they need.
TEST_F(ReadingsTableTest, AScaledFrequencyShowsMoreDecimalsThanItsStatistics)
{
    add_sample_logger(TYPE_VT9000, 3).as<VT9000_Class>()->Frequency.Scaling_Enabled = true;
    values(9) = {0.5F, 0.5F, 0.125F};
    show();
    // Section 6, counted from 0, is Channel 9. The 0.125 in the last row needs three decimals, so
    // 0.5 is padded to 0.500 as well.
    EXPECT_EQ(row(1).section('|', 6, 6), "0.500");
    EXPECT_EQ(row(3).section('|', 6, 6), "0.125");
}

// Sixteenths of a degree, as a DS1923 takes them: the table rounds a half as the statistics above it do.
TEST_F(ReadingsTableTest, AReadingReadsInTheTableAsInTheStatistics)
{
    // These values are exact in binary, so the halves are true ties. They go away from zero:
    // 17.125 gives 17.13 where rounding to even would give 17.12, and -17.125 gives -17.13.
    add_temperatures({17.125F, 21.875F, -17.125F, 20});
    show();
    EXPECT_EQ(cell(0, ChannelTree::Maximum), "21.88");
    EXPECT_EQ(cell(0, ChannelTree::Minimum), "-17.13");
    EXPECT_EQ(row(1).section('|', 2), "17.13");
    EXPECT_EQ(row(2).section('|', 2), "21.88");
    EXPECT_EQ(row(3).section('|', 2), "-17.13");
}

// Minutes at the reference temperature, with ten minutes missing after the second reading.
TEST_F(ReadingsTableTest, TheTreeTheMeasureBoxAndTheTableShareOneLethalityOverAGap)
{
    Software_Settings.lethality_enabled = true;
    add_temperatures({121.11F, 121.11F, 121.11F, 121.11F, 121.11F, 20});
    std::vector<DayNumber>& dates = Device_Readings.front().reading_dates;
    // Moves the third reading and all later ones by the same nine minutes. Only the step from the
    // second to the third grows, from one minute to ten.
    for (std::size_t reading = 2; reading < dates.size(); ++reading)
        dates[reading] = add_seconds(dates[reading], 9 * seconds_per_minute);
    show();
    press(GraphCommand::Measure);

    // The steps between the five hot readings add 1 + 10 + 1 + 1 = 13 minutes, and the drop to 20
    // °C adds too little to show. The three places format the same total differently.
    EXPECT_EQ(cell(0, ChannelTree::LethalityValue), "13.000");
    EXPECT_EQ(scene().table.at(4).at(2).text, "13m 0s");
    EXPECT_EQ(window->readings_table().text(6, 3), "13");
}

TEST_F(ReadingsTableTest, ALethalityThatReachedItsLimitSaysSo)
{
    Software_Settings.lethality_enabled = true;
    add_temperatures({121.11F, 200, 200, 20});
    show();
    press(GraphCommand::Measure);

    EXPECT_EQ(cell(0, ChannelTree::LethalityValue), "≥ 10080.000");
    EXPECT_EQ(scene().table.at(4).at(2).text, "≥ 10080m 0s");
    // Row 1 reads 0 because no time has passed at the first reading. The total only accumulates,
    // so the cool last reading leaves it at the limit, and the sign says that the true figure may
    // be higher.
    EXPECT_EQ(window->readings_table().text(1, 3), "0");
    EXPECT_EQ(window->readings_table().text(4, 3), "≥ 10080");
}

TEST_F(ReadingsTableTest, AColdLogGetsNoLethalityColumnInFahrenheitEither)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    Software_Settings.lethality_enabled = true;
    // 69 °C is 156.2 °F. The decision has to rest on the Celsius reading, since the larger
    // Fahrenheit figure could pass for a hot log. The three columns left are number, time and
    // channel.
    add_temperatures({20, 69});
    show();
    EXPECT_EQ(window->readings_table().columns, 3);
}

TEST_F(ReadingsTableTest, TheExportHasEveryReadingUnderItsHeader)
{
    // More readings than a 16-bit count can hold. The last comes 69,999 minutes after the first,
    // which is 48 days, 14 hours and 39 minutes, hence 22:40 on 18 February.
    add_temperatures(std::vector<float>(70'000, 4.5F));
    show();
    const QStringList lines = exported_lines();
    EXPECT_EQ(lines.mid(4, 7),
              (QStringList{"Readings,70000", "", "Logger,Description,Input Type,", "Channel 1,CH1,Temperature,", "",
                           ",Date / Time,Channel 1 (°C),", "1,01/01/2024 08:01:00,4.5,"}));
    EXPECT_EQ(lines.mid(lines.size() - 4), (QStringList{"70000,18/02/2024 22:40:00,4.5,", "", "End of file", ""}));
}

TEST_F(ReadingsTableTest, ASpreadsheetReadsEveryFieldOfTheExportWhole)
{
    VT9000_Class logger;
    logger.TypeString = "VT9104";
    // The row count given to TextTable leaves out the heading: with a count of 1, the function is
    // asked for row 0, the heading, and for row 1.
    const TextTable readings{1, 3, [](int row, int column) {
                                 return row == 0 ? QStringList{"", "Date / Time", "Room \"A\""}.at(column)
                                                 : QStringList{"1", "01/01/2024 08:01:00", "4.5"}.at(column);
                             }};
    const QString path = sandbox.path("export.csv");
    write_readings_csv(path, logger, {{"Channel 5", "Thermistor, TH001", "Temperature °C"}}, readings);
    const QStringList lines = QString::fromLatin1(read_file(path)).split("\r\n");
    // A comma or a quote in a field puts the whole field in quotes, and inner quotes are doubled,
    // so Room "A" becomes "Room ""A""". The degree sign has the same byte in Latin-1 and
    // Windows-1252, which lets fromLatin1 read it back.
    EXPECT_EQ(lines.mid(6, 4), (QStringList{"Channel 5,\"Thermistor, TH001\",Temperature °C,", "",
                                            ",Date / Time,\"Room \"\"A\"\"\",", "1,01/01/2024 08:01:00,4.5,"}))
        << "quoted where needed, and in Windows-1252";

    write_readings_csv(path, logger, {{"Channel 5", "Chłodnia 2", "Temperature °C"}}, readings);
    const QByteArray bytes = read_file(path);
    // Windows-1252 has no ł, so the whole file changes to UTF-8 and starts with the three-byte
    // mark that tells a reader so. This is an ASSERT because mid(3) below relies on those bytes.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(QString::fromUtf8(bytes.mid(3)).contains("Channel 5,Chłodnia 2,Temperature °C,"));
}

TEST_F(ReadingsTableTest, TextThatASpreadsheetWouldTakeForAFormulaStaysTextAndNumbersStayNumbers)
{
    VT9000_Class logger;
    logger.TypeString = "VT9104";
    logger.Serial_No = "@SUM(1+1)";
    const TextTable readings{2, 4, [](int row, int column) {
                                 // Text counts as a formula also when a tab or a carriage return
                                 // comes before the equals sign. -4.5 and +0.00 are real numbers
                                 // and must stay bare, while a lone minus sign is not a number and
                                 // gets the apostrophe.
                                 const QStringList rows[] = {{"", "Date / Time", "-2+3", "\t=1+1"},
                                                             {"1", "01/01/2024 08:01:00", "-4.5", "+0.00"},
                                                             {"2", "01/01/2024 08:02:00", "-", "\r=1"}};
                                 return rows[row].at(column);
                             }};
    const QString path = sandbox.path("export.csv");
    write_readings_csv(path, logger, {{"Channel 1", "=1+1", "+cmd|' /C calc'!A0"}}, readings);
    const QStringList lines = QString::fromLatin1(read_file(path)).split("\r\n");

    EXPECT_TRUE(lines.value(3).endsWith(",\"'@SUM(1+1)\"")) << lines.value(3).toStdString();
    EXPECT_EQ(lines.value(6), "Channel 1,\"'=1+1\",\"'+cmd|' /C calc'!A0\",");
    // The lone carriage return stays inside its quoted field, because the split above looks for
    // the pair \r\n.
    EXPECT_EQ(lines.mid(8, 3), (QStringList{",Date / Time,\"'-2+3\",\"'\t=1+1\",", "1,01/01/2024 08:01:00,-4.5,+0.00,",
                                            "2,01/01/2024 08:02:00,\"'-\",\"'\r=1\","}));
}

TEST_F(ReadingsTableTest, TheExportMarksABadChecksumAndAFailedOneKeepsTheOlderFile)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With a decimal comma the fields are separated by semicolons, so 4,5 needs no quotes.
    Machine_Info.decimal_char = ',';
    shown_download().data_in_file = shown_download().checksum_failed = true;
    add_temperatures({4.5F});
    show();
    const QStringList lines = exported_lines();
    // count() matches whole lines, so the marker at the end of a reading's row is not among the
    // five.
    EXPECT_EQ(lines.count(" [Bad Checksum!]"), 5);
    EXPECT_TRUE(lines.contains("1;01.01.2024 08:01:00;4,5;; [Bad Checksum!];"));

    // The hook returns an error number to make an operation fail and 0 to let it through. Only
    // writes fail, so the file can still be read back below.
    set_file_fault_hook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Write ? ENOSPC : 0; });
    messages.expect("space");
    EXPECT_FALSE(window->transfer_Table_to_CSV(sandbox.path("export.csv")));
    // Joining with the separator that exported_lines() split on restores the earlier text exactly,
    // so a partial or emptied file would show up here.
    EXPECT_EQ(decode_text_file(read_file(sandbox.path("export.csv"))), lines.join("\r\n"));
}

TEST_F(ReadingsTableTest, TheSearchAsksAgainUntilItGetsADate)
{
    add_temperatures({1, 2, 3, 4, 5});
    show();
    press(GraphCommand::Table);
    ReadingsView& view = window->readings_view();
    // The answers are queued before the double click, which opens the prompts. "soon" is no date,
    // No to the cancel question leads back to the prompt, and 08:02:30 then selects the later
    // neighbour, reading 3 at 08:03:00.
    messages.expect_input("Enter Date/Time", "soon");
    messages.expect("Cancel", Answer::No);
    messages.expect_input("Enter Date/Time", "01/01/2024 08:02:30");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {5, 5});
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(view.selected_text(), "01/01/2024 08:03:00\t3");
}

} // namespace
} // namespace zento::test
