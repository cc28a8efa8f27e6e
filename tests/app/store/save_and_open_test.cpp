/*
 * Takes sample downloads through the store's whole round: a save writes them to a tag file, an
 * open reads them back into the shared `Device_Readings` and `shown_download()`, and the tests
 * compare the two. Between save and open some tests alter a column, rename the file or build it in
 * an older format, to show what is reported, what is refused and what still opens. Saves of
 * comments and lines act on the download that is open, so these tests open a file first and then
 * change the shown logger.
 */
#include "app/core/settings.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/annotation_rows.h"
#include "app/store/annotations.h"
#include "app/store/legacy_file.h"
#include "platform/crc.h"
#include "tests/app/store/store_test.h"

#include <QScopedValueRollback>

namespace zento::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using SaveAndOpen = StoreTest;

// Judges the readings opened last. `Pointwise` also demands equal lengths, so a channel without
// readings has to come back empty. The tolerance for times, 1e-7 of a day, is about 9
// milliseconds; values may differ by 0.02 through the form in which they are stored.
void expect_readings(const DEVICE_READINGS& expected)
{
    EXPECT_THAT(Device_Readings[0].reading_dates, Pointwise(DoubleNear(1e-7), expected.reading_dates));
    for (int channel = 0; channel < max_channels; ++channel) {
        EXPECT_THAT(Device_Readings[0].channel_values[channel],
                    Pointwise(FloatNear(0.02F), expected.channel_values[channel]))
            << "channel " << channel + 1;
    }
}

TEST_F(SaveAndOpen, EveryFamilyComesBackAsItWasSaved)
{
    // One type stands for each layout of the tables. The column counts pin that layout, so a
    // column added or lost fails here even if the readings still come back.
    const struct {
        int type;
        const char* name;
        qsizetype logger_columns, comment_columns, line_columns;
    } cases[] = {
        {11, "V6_WNT-1_5A00000011C3D241.SDB", 42, 15, 17},  {23, "V6_VT66T-A_5A00000023C3D241.SDB", 42, 15, 17},
        {19, "V7_WNT-2_5A00000019C3D241.SDB", 131, 51, 45}, {18, "V3_QMX-114_A1B2C3.SDB", 253, 111, 101},
        {20, "V5_VT450T_MK3_7001220.SDB", 43, 15, 17},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.type);
        const SampleDownload download = sample_download(expected.type);
        Logger& saved = *download.logger;
        saved.Graph_Info[0].Comment2 = "Door open";
        saved.Graph_Info[0].Comment2PositionX = sample_issue_time;
        saved.Graph_Info[0].Comment2LegendPositionXY_DegC = "45292.4|5.5|";
        // The last entry lands in the last columns of the line table, so a table that is too
        // narrow shows up.
        saved.HorzLine_Info.back().Horizontal_Line_B_Value = 2.5F;
        saved.HorzLine_Info.back().Horizontal_Line_B_Comment = "Lower limit";
        // The blanks around the title are there to be trimmed: it is expected back as "Lorry 4".
        shown_download().graph_title = " Lorry 4 ";
        const QString path = save(download);
        EXPECT_EQ(path, folder + '/' + expected.name);

        const Database database(path, current_format(expected.type)->password(), Database::Access::Read);
        EXPECT_EQ(database.columns(logger_table).size(), expected.logger_columns);
        EXPECT_EQ(database.columns(comment_table).size(), expected.comment_columns);
        EXPECT_EQ(database.columns(line_table).size(), expected.line_columns);

        // Cleared, so that the title found after the open can only come from the file.
        shown_download().graph_title.clear();
        const Logger* opened = open(path);
        ASSERT_TRUE(opened);
        EXPECT_EQ(shown_download().graph_title, "Lorry 4");
        // After an open the check has passed, the store is free for the next task, and the file is
        // closed to writing by its owner.
        EXPECT_FALSE(shown_download().checksum_failed || db_busy || QFileInfo(path).permission(QFile::WriteOwner));
        EXPECT_EQ(opened->Serial_No, saved.Serial_No);
        EXPECT_EQ(opened->TypeString, saved.TypeString);
        EXPECT_EQ(opened->UserManifestText, saved.UserManifestText);
        EXPECT_EQ(opened->log_summary().issued, saved.log_summary().issued);
        EXPECT_EQ(opened->log_summary().interval_days, saved.log_summary().interval_days);
        EXPECT_EQ(opened->READERLOG.size(), saved.READERLOG.size());
        EXPECT_TRUE(opened->HorzLine_Info == saved.HorzLine_Info);
        // Compares at most the first eight channels, and fewer if the logger has fewer; `at` makes
        // the test fail if the opened logger lacks one.
        for (std::size_t channel = 0; channel < std::min<std::size_t>(saved.Graph_Info.size(), 8); ++channel)
            EXPECT_TRUE(opened->Graph_Info.at(channel) == saved.Graph_Info[channel]) << channel;
        if (const auto* vt9000 = opened->as<VT9000_Class>()) {
            EXPECT_TRUE(vt9000->Log_Params == saved.as<VT9000_Class>()->Log_Params);
            EXPECT_TRUE(vt9000->Universal_Input == saved.as<VT9000_Class>()->Universal_Input);
        }
        expect_readings(download.readings);
    }
    // No working copy is left behind after the saves and opens.
    EXPECT_THAT(files_in("Temp"), ElementsAre());
}

TEST_F(SaveAndOpen, WhatIsStoredDoesNotDependOnTheUnitShown)
{
    // If the unit shown leaked into the file, 20 °C would come back as 68, far outside the
    // tolerance of 0.02.
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    for (const int type : {18, 19}) {
        const SampleDownload download = sample_download(type);
        ASSERT_TRUE(open(save(download)));
        expect_readings(download.readings);
    }
}

TEST_F(SaveAndOpen, TheSameIssueTimeReplacesAndAnotherAdds)
{
    // The steps leave two downloads in one file: 10 readings at the sample issue time, and 20
    // readings issued seven days later. The third save has the first one's issue time, and so
    // replaces the 10 readings by 30.
    const QString path = save(sample_download(11, 10));
    save(sample_download(11, 20, sample_issue_time + 7));
    // The download to be replaced loses its comment row, so replacing must also work when one of
    // its rows is absent. The check values go too, or the file would fail them.
    writable(path, *current_format(11)).remove(comment_table, 1);
    without_row_checks(path, *current_format(11));
    // The file now has its name in lower case, and the next save has to find it all the same and
    // not start a second one.
    ASSERT_TRUE(QFile::rename(path, folder + '/' + QFileInfo(path).fileName().toLower()));
    const QString renamed = save(sample_download(11, 30));

    EXPECT_EQ(files_in("").size(), 1);
    // The replacement goes behind the other download: 20 readings come first, 30 second, and there
    // is no third.
    EXPECT_EQ(open(renamed, 1)->log_summary().readings, 20);
    EXPECT_EQ(open(renamed, 2)->log_summary().readings, 30);
    EXPECT_FALSE(open(renamed, 3));
    // Each save says so for as long, whether it made the file or added to it.
    for (const Message& shown : messages.shown)
        EXPECT_EQ(shown.closes_after.count(), 3) << shown.text.toStdString();
}

TEST_F(SaveAndOpen, DeviceTextsCannotLeaveTheFolderOrChangeTheSql)
{
    const SampleDownload download = sample_download(18);
    // The serial number comes from the device and goes into both the file name and the SQL. It
    // holds a path that leads out of the folder and a quote that would end a string.
    download.logger->Serial_No = "../x'); drop--";
    const QString path = save(download);
    EXPECT_EQ(path, folder + "/V3_QMX-114___X')_ DROP--.SDB");
    // Only the file name is changed; the row keeps the serial number as the device gave it.
    EXPECT_EQ(open(path)->Serial_No, download.logger->Serial_No);
}

TEST_F(SaveAndOpen, LimitedReadingsAreSavedWithOneWarning)
{
    SampleDownload download = sample_download(21, 3);
    download.readings.channel_values[0] = {20, 121.1F, 134};
    messages.expect("Data Saved");
    // The message counts two of the three readings, and a single one covers both.
    messages.expect("2 reading(s)");
    ASSERT_TRUE(try_to_save(download));

    ASSERT_TRUE(open(shown_download().opened_file_path));
    // The warning changes nothing in the file: the readings come back exactly, without being cut
    // to a limit.
    EXPECT_THAT(Device_Readings[0].channel_values[0], ElementsAre(20, 121.1F, 134));
}

TEST_F(SaveAndOpen, AChangedOrShortStringIsReportedAndNothingIsInvented)
{
    const QString path = save(sample_download(18, 9000));
    // Each reading takes four characters, so this string holds 8500 readings where 9000 were
    // saved.
    tamper(path, *current_format(18), "LOGGED_DATA_Y_CH2", QByteArray("8000").repeated(8500));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        messages.expect("File Checksum bad");
        messages.expect("Continue to open occurpted file?", answer);
        // The same file is opened twice: it stays closed after No and opens after Yes.
        EXPECT_EQ(open(path) != nullptr, answer == Answer::Yes);
    }
    EXPECT_TRUE(shown_download().checksum_failed);
    EXPECT_EQ(shown_logger()->log_summary().readings, 8500);
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 8500U);
    // The first channel still has all 9000 in the file, but is cut to the shortest string, so that
    // each time has a value in both channels.
    EXPECT_EQ(Device_Readings[0].channel_values[0].size(), 8500U);

    const QString mk3 = save(sample_download(20, 2));
    // Two readings of four characters, as many as were saved, so only the check can tell the
    // change. No question is expected for this type; the open succeeds and the flag alone reports
    // it.
    tamper(mk3, *current_format(20), "LOGGED_DATA_Y", QByteArray("80008000"));
    EXPECT_TRUE(open(mk3) && shown_download().checksum_failed);
}

TEST_F(SaveAndOpen, ALongStringIsStoredWithTheCheckZeroAndOpensWithEitherCheck)
{
    const QString path = save(sample_download(18, 9000));
    const TAG_FILE_CANDIDATE format = *current_format(18);
    const Record stored = Database(path, format.password(), Database::Access::Read).select(logger_table, {}).front();
    const Record record = Database(path, format.password(), Database::Access::Read).record(logger_table, stored.id());
    // Zero stands for a string too long to be checked, and the open below must not take it for a
    // check that failed.
    for (const char* column : {"DATE_CHECK", "CH1_CHECK", "CH2_CHECK"})
        EXPECT_EQ(record.whole(column), 0) << column;
    ASSERT_TRUE(open(path));
    EXPECT_FALSE(shown_download().checksum_failed);

    // Some files hold the real CRC of a long string, which then still finds a change.
    const QByteArray original = record.bytes("LOGGED_DATA_Y_CH2");
    // Puts the real CRC in place of the zero. The row checks go next, so that this column alone
    // decides about the file.
    tamper(path, format, "CH2_CHECK", std::int64_t{crc16(original)});
    without_row_checks(path, format);
    ASSERT_TRUE(open(path));
    EXPECT_FALSE(shown_download().checksum_failed);
    QByteArray changed = original;
    // Four characters make a reading, so this is the first character of the reading with index
    // 1000. Its digit changes and the length does not.
    changed[4000] = changed[4000] == '0' ? '1' : '0';
    tamper(path, format, "LOGGED_DATA_Y_CH2", changed);
    messages.expect("File Checksum bad");
    messages.expect("Continue to open occurpted file?", Answer::No);
    EXPECT_FALSE(open(path));
}

// Such a channel holds the logger's counts; it is neither drawn nor taken for damage.
TEST_F(SaveAndOpen, AChannelOfAnUnknownInputTypeKeepsItsCountsBothWays)
{
    SampleDownload download = sample_download(18, 3);
    download.logger->Graph_Info[5].InputType = 77;
    // Runs from 0 to 65535, the whole range of a 16-bit count, so scaling or limiting anywhere on
    // the way would show.
    download.readings.channel_values[5] = {0, 1234, 65535};
    ASSERT_TRUE(open(save(download)));
    EXPECT_FALSE(shown_download().checksum_failed);
    EXPECT_THAT(Device_Readings[0].channel_values[5], ElementsAre(0, 1234, 65535));
    // Index 5 is channel 6, as this function counts channels from 1.
    EXPECT_FALSE(has_known_input_type(*shown_logger(), 6));
    // The channel beside it keeps its three readings, so the unknown type affects only its own
    // channel.
    EXPECT_EQ(Device_Readings[0].channel_values[4].size(), 3U);
}

TEST_F(SaveAndOpen, RefusesWhatCannotBeGraphed)
{
    // One reading makes no line on a graph. The file is saved, but the open gives nothing and no
    // message is expected.
    EXPECT_FALSE(open(save(sample_download(11, 1))));

    messages.expect("Could not find file");
    EXPECT_FALSE(open(folder + "/absent.SDB"));

    const QString path = save(sample_download(19));
    // Text in a column that holds a number, so the record cannot be read and the open ends with an
    // error.
    tamper(path, *current_format(19), "CH1_Lin", QByteArray("many"));
    messages.expect("Error Reading selected file");
    EXPECT_FALSE(open(path));
    // The failed open leaves no path behind, so a later save of comments has no file to write to
    // by mistake.
    EXPECT_EQ(shown_download().opened_file_path, "");
}

TEST_F(SaveAndOpen, AnOlderHumidityFileOpensAndKeepsItsVersionWhenCommented)
{
    const TAG_FILE_CANDIDATE version_5{19, 5};
    const SampleDownload download = sample_download(19);
    // The name says nothing about type or version, so the open has to tell the format from the
    // content.
    const QString path = folder + "/renamed.sdb";
    {
        // Filled with the store's own functions for the older version, as `save` would write the
        // current one.
        Database database(path, version_5.password(), Database::Access::Create);
        Create_Multi_dB(database, version_5);
        Add_Data_To_Temp_dB(database, download_rows(*download.logger, download.readings, "", version_5), version_5);
    }
    Logger* logger = open(path);
    ASSERT_TRUE(logger);
    EXPECT_EQ(logger->Graph_Info.size(), 3U);
    EXPECT_FALSE(logger->dB_Supports_Horizontal_Lines);

    logger->Graph_Info[2].Comment1 = "Dew";
    EXPECT_TRUE(save_comments());
    EXPECT_EQ(open(path)->Graph_Info[2].Comment1, "Dew");
    // The save of comments must keep the file in version 5 and not raise it to the current one.
    EXPECT_EQ(shown_download().opened_file_version, 5);
}

TEST_F(SaveAndOpen, AVersionTwoTemperatureLogCountsBackFromItsEnd)
{
    load_sample_tag(3, 3);
    // Three readings of two bytes each. The range from 0000 to FFFF stands for -200 to 400, so
    // 8000, its middle, gives 100.
    shown_download().legacy_tag().Raw_Log_Bytes = QByteArray::fromHex("00008000FFFF");
    // Half a day past midnight is noon, the time of the last reading. The file has no time for
    // each reading, so they are counted back: 12:00, 11:59 and, for the first of three, 11:58.
    shown_download().legacy_tag().Current_Tag_Info.end_datetime = 45000.5;
    shown_download().legacy_tag().Current_Tag_Info.logger_full = true;
    for (const int type : {11, 12}) {
        SCOPED_TRACE(type);
        shown_download().legacy_tag().Current_Tag_Info.logger_type = type;
        const TAG_FILE_CANDIDATE version_2 = legacy_format(type);
        const QString path = folder + '/' + legacy_file_name(shown_download().legacy_tag().Current_Tag_Info);
        // The file exists with an empty table before the save, which then has to add its row
        // there.
        Database(path, version_2.password(), Database::Access::Create)
            .create_table(logger_table, legacy_table_columns(version_2), "Main Index", "Start_DateTime");
        messages.expect("Data Saved");
        ASSERT_TRUE(save_legacy_tag());

        // Puts the bytes back at the end of the round, whatever the open does to them, because the
        // next type saves the same ones.
        const QScopedValueRollback keep_for_next_type(shown_download().legacy_tag().Raw_Log_Bytes);
        ASSERT_TRUE(open(path));
        EXPECT_THAT(Device_Readings[0].channel_values[0], ElementsAre(-200, 100, 400));
        EXPECT_EQ(time_of(Device_Readings[0].reading_dates[0]), QTime(11, 58));
        const iButton_Log_Params_Class& log = shown_logger_as<iButton_Class>()->Log_Params;
        // The two types differ in what the file tells: type 11 has a memory size but is not shown
        // as full, while type 12 is full but has no size.
        EXPECT_EQ(log.Memory_Size_In_Readings, type == 11 ? 2048 : 0);
        EXPECT_EQ(log.LoggerFull, type == 12);
    }
}

TEST_F(SaveAndOpen, ARecordThatWouldNotOpenIsNotSaved)
{
    const SampleDownload download = sample_download(18);
    // A value that the open would refuse, so the save has to find it first, and name the field in
    // its message.
    download.logger->as<VT9000_Class>()->Log_Params.StoreMultiplier = 256;
    messages.expect("StoreMultiplier");
    messages.expect("Data not saved.");
    EXPECT_FALSE(try_to_save(download));
    // The refusal comes before a file appears in the folder, so no empty or half-written one
    // remains.
    EXPECT_THAT(files_in(""), ElementsAre());
}

TEST_F(SaveAndOpen, CommentsAndLinesAreSavedInPlace)
{
    // An earlier download in the same file, to show below that saves for the second one leave it
    // alone.
    save(sample_download(18, 10, sample_issue_time - 7));
    const QString path = save(sample_download(18));
    // A file of the user's has the very name that a working copy in "Temp" would have, and must
    // survive both saves.
    const QString users_own = folder + "/Temp/" + QFileInfo(path).fileName();
    write_file(users_own, "mine");

    Logger* logger = open(path, 2);
    shown_download().graph_title = "Audit";
    logger->Graph_Info[8].Comment1 = " Peak ";
    // A comment of blanks counts as none, so its index has to come back as 0 and not as the 2 set
    // here.
    logger->Graph_Info[0].Comment2 = "  ";
    logger->Graph_Info[0].Comment2index = 2;
    logger->HorzLine_Info[3].Horizontal_Line_A_Value = 111;
    ASSERT_TRUE(save_comments() && save_lines());
    EXPECT_EQ(read_file(users_own), "mine");

    // The line went only to the second download; the first still has the value for no line.
    EXPECT_EQ(open(path, 1)->HorzLine_Info[3].Horizontal_Line_A_Value, no_line);
    logger = open(path, 2);
    EXPECT_EQ(shown_download().graph_title, "Audit");
    EXPECT_EQ(logger->Graph_Info[8].Comment1, "Peak");
    EXPECT_EQ(logger->Graph_Info[0].Comment2index, 0);
    EXPECT_EQ(logger->HorzLine_Info[3].Horizontal_Line_A_Value, 111);

    {
        const Database database(path, current_format(18)->password(), Database::Access::Read);
        // The title is found by issue time and serial number together. A blank before the serial
        // number does no harm, but an issue time one day later finds nothing and gives an empty
        // title.
        EXPECT_EQ(Get_Graph_Title(database, logger->log_summary().issued, " " + logger->Serial_No), "Audit");
        EXPECT_EQ(Get_Graph_Title(database, logger->log_summary().issued + 1, logger->Serial_No), "");
    }
    // Older saves wrote a lone NUL for "no title".
    shown_download().graph_title = QChar::Null;
    ASSERT_TRUE(save_comments());
    {
        const Database database(path, current_format(18)->password(), Database::Access::Read);
        EXPECT_EQ(Get_Graph_Title(database, logger->log_summary().issued, logger->Serial_No), "");
    }

    // With another serial number the shown logger matches no row in the file. Both saves must
    // report this and fail, and not write to the row of another logger.
    logger->Serial_No = "another";
    messages.expect("no longer holds");
    messages.expect("Save error");
    EXPECT_FALSE(save_comments());
    messages.expect("no longer holds");
    messages.expect("Save error");
    EXPECT_FALSE(save_lines());
}

} // namespace
} // namespace zento::test
