/*
 * Runs Read_Tag against a simulated reader and tag, and checks what the user is left with: a
 * graph, an information window or a message box. A test shapes the tag, announces the boxes it
 * expects and then calls read(), so expectations have to be in place before the read. Some tests
 * hang an intercept on the reader, which sees each request and either replaces the reply or
 * returns nullopt to let the simulation answer. Results are looked up afterwards in globals such
 * as Device_Readings, Device_Collection and the shown logger.
 */
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/windows/life_window.h"
#include "app/reading/windows/read_command.h"
#include "app/reading/windows/read_window.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/files.h"
#include "tests/support/loggers/mk3_reader_test.h"

#include <QLabel>
#include <QProgressBar>

#include <map>

namespace zento::test {
namespace {

using sim::Mk3Tag;

// Each test starts with a tag that has logged 70 hourly readings. Tests that need other
// temperatures or settings change the tag and call log_since again.
class Mk3Read : public Mk3ReaderTest {
protected:
    static constexpr int interval = seconds_per_hour;

    Mk3Read() { tag.log_since(interval, 70); }

    /// Every read, however it ends, hands the port back.
    void read()
    {
        // Read_Tag swaps the port between the program's own reader link and the control, so both
        // ends are checked here: the control has let go and the link is open again.
        Read_Tag();
        EXPECT_FALSE(Is_Form_Loaded("frmRead_Tag"));
        EXPECT_FALSE(mk3_control().Port_Open());
        EXPECT_TRUE(Is_Reader_Port_Open());
    }

    // Dereferences the shown logger without a check, so call it after a read that has left a
    // graph.
    static const VT45xMk3TagClass& logger() { return *shown_logger_as<VT45xMk3TagClass>(); }

    // Joins the label texts with "|", so a caption and its value can be matched together, as in
    // "Next Reading:|15/06/2026 11:00:0". A null window gives an empty string, which fails a
    // contains check instead of crashing.
    static QString texts_of(const QWidget* window)
    {
        QStringList texts;
        for (const auto* label : window ? window->findChildren<QLabel*>() : QList<QLabel*>())
            texts << label->text();
        return texts.join('|');
    }

    // Counts calendar months back from the test clock's date, dropping the time of day, and gives
    // the result in seconds since epoch_2005, the form in which the tag's dates are set.
    std::uint32_t months_ago(int months) const
    {
        return std::uint32_t(seconds_between(epoch_2005, day_number(date_of(clock.now()).addMonths(-months))));
    }
};

TEST_F(Mk3Read, ReadWindowCountsTheReadingsOfTheDownload)
{
    // 70 readings take three requests, of 32, 32 and 6. At each of them the bar's maximum has to
    // be the whole download of 70, not the size of the block.
    QList<int> shown_counts;
    reader.intercept = [&](const sim::Mk3Message& request) -> std::optional<sim::Mk3Message> {
        const auto* window = find_form<frmRead_Tag>();
        if (request.code == mk3::DUMP_LOG_USING_ADDRESS && window)
            shown_counts << window->prgRead_Progress->maximum();
        return std::nullopt;
    };
    read();
    EXPECT_EQ(shown_counts, QList<int>(3, 70)) << "one request for each block of 32 readings";
}

TEST_F(Mk3Read, ReadWindowSaysEachStepAsTheExchangeGoes)
{
    // Keeps the window's text at each request, grouped by command code. The tests look at the
    // first entry, which shows the window as the step began; section drops the first label and
    // keeps the rest.
    std::map<int, QStringList> seen;
    reader.intercept = [&](const sim::Mk3Message& request) -> std::optional<sim::Mk3Message> {
        if (const auto* window = find_form<frmRead_Tag>())
            seen[request.code] << texts_of(window).section('|', 1) +
                                      QString(" %1%").arg(window->prgRead_Progress->value());
        return std::nullopt;
    };
    read();
    EXPECT_EQ(seen[mk3::IDENTIFY].first(), "Looking for the logger on the reader... 0%");
    EXPECT_EQ(seen[mk3::READ_FACTORY_DATA].first(), "Reading the logger's settings... 10%");
    EXPECT_EQ(seen[mk3::READ_CONFIG_DATA].first(), "Reading the logger's settings... 50%");
    EXPECT_EQ(seen[mk3::DUMP_LOG_USING_ADDRESS].first(), "Downloading the readings... 0%");
}

TEST_F(Mk3Read, ReaderSwitchedOffStaysOnWhileTheControlHoldsThePort)
{
    open_mk3_port(0ms);
    // The reader's own link is closed meanwhile, so only the control can power the reader.
    mk3_control().set_Reader_On(false);
    Reader_Power_Off();
    EXPECT_TRUE(mk3_control().Reader_On());
    close_mk3_port();
    Reopen_Reader_Port();
}

TEST_F(Mk3Read, DownloadBecomesTheGraphedLogger)
{
    Software_Settings.company_name = "Depot";
    // Both flags start as true so that the read has to clear them; left false, the check below
    // would prove nothing.
    shown_download().data_saved = shown_download().data_in_file = true;
    // A rise of a quarter degree an hour: reading 32 is exactly 8, reading 33 is 8.25 and reading
    // 70 is 17.5, so the high alarm at 8 is passed for far longer than its period of 2.
    tag.temperature = [&](std::int64_t second) { return double(second - tag.start.issued) / interval / 4; };
    tag.config = {.high_alarm = 8, .low_alarm = -40, .high_alarm_period = 2, .log_size = 70, .tag_number = 42};
    // The second line of the manifest starts at byte 64. The first line was not written, and is
    // expected back as 64 blanks.
    tag.user_manifest.replace(64, 4, "Lyon");
    tag.log_since(interval, 70);
    read();

    ASSERT_EQ(main_window.graphs.size(), 1U);
    EXPECT_EQ(logger().Serial_No, QString::number(tag.made));
    EXPECT_EQ(logger().logger_type, TYPE_VT451_MK3);
    EXPECT_EQ(logger().TagNumber, 42);
    EXPECT_EQ(logger().UserManifestText, QString(64, ' ') + QString("Lyon").leftJustified(64));
    EXPECT_EQ(logger().StartKick, mk3::IMMEDIATE);
    EXPECT_EQ(logger().Temp_Channel.Alarm_Lo, -40);
    EXPECT_TRUE(logger().Graph_Info.at(0).AlarmOccured);
    // Full because log_size is 70 and 70 readings were logged.
    EXPECT_TRUE(logger().Log_Params.LoggerFull);
    EXPECT_EQ(logger().READERLOG.at(0).nName, "Depot");
    EXPECT_EQ(Software_Settings.company_name, "Depot");
    EXPECT_FALSE(shown_download().data_saved || shown_download().data_in_file);
    EXPECT_FALSE(mk3_control().Reader_On());
    // The report paths read the older tags' record of the download.
    const TAG_INFO& record = shown_download().legacy_tag().Current_Tag_Info;
    EXPECT_EQ(record.logger_type, TYPE_VT451_MK3);
    // The rate is in days: one hour is 3600 / 86400, or 1/24.
    EXPECT_DOUBLE_EQ(record.sample_rate, double(interval) / seconds_per_day);

    const DEVICE_READINGS& readings = Device_Readings.at(0);
    ASSERT_EQ(readings.channel_values[0].size(), 70U);
    for (std::size_t index = 0; index < 70; ++index) {
        // Quarters are exact in a float, so plain equality is right here. The first reading lies
        // one interval after the issue: index 0 is 0.25 degrees at 3600 seconds.
        EXPECT_EQ(readings.channel_values[0][index], float(index + 1) / 4);
        EXPECT_EQ(seconds_between(logger().Log_Params.Issued_Time_Stamp, readings.reading_dates[index]),
                  std::int64_t(index + 1) * interval);
    }
}

TEST_F(Mk3Read, AlarmsAreFlaggedAgainstTheSetPointsThatTheTagHolds)
{
    // Half a degree inside the low set point of -35. A limit that came back as -34 would flag an
    // alarm.
    tag.temperature = [](std::int64_t) { return -34.5; };
    tag.config = {.high_alarm = 5, .low_alarm = -35, .high_alarm_period = 1, .low_alarm_period = 1, .log_size = 70};
    tag.log_since(interval, 70);
    read();
    EXPECT_EQ(logger().Temp_Channel.Alarm_Lo, -35);
    EXPECT_EQ(logger().Temp_Channel.Alarm_Hi, 5);
    EXPECT_FALSE(logger().Graph_Info.at(0).AlarmOccured);
}

TEST_F(Mk3Read, Vt450HasAFixedMemoryAndABlockManifest)
{
    tag = Mk3Tag(Mk3Tag::VT450T);
    // The read has to report 2048 readings for this model whatever size the configuration holds.
    tag.config.log_size = 500;
    tag.log_since(interval, 3);
    read();
    EXPECT_EQ(logger().logger_type, TYPE_VT450_MK3);
    EXPECT_EQ(logger().Log_Params.Memory_Size_In_Readings, 2048);
    EXPECT_EQ(reader.count_of(mk3::READ_USER_MANIFEST_BLOCK), 1);
}

// One tag is taken through the states that give no graph. The first three explain themselves in
// the tag information window, the later ones in a message box that is announced before the read.
TEST_F(Mk3Read, TagWithoutAGraphSaysWhy)
{
    tag.log_since(interval, 0);
    read();
    EXPECT_TRUE(texts_of(find_form("frmTag_Info")).contains("not taken a reading yet"));
    EXPECT_TRUE(texts_of(find_form("frmTag_Info")).contains("Next Reading:|15/06/2026 11:00:0"));

    // One hour on, the tag has its first reading, which is still too few for a graph.
    clock.advance(1h);
    read();
    EXPECT_TRUE(texts_of(find_form("frmTag_Info")).contains("only one reading"));

    tag.state = Mk3Tag::Waiting;
    read();
    EXPECT_TRUE(texts_of(find_form("frmTag_Info")).contains("waiting for its start trigger"));

    tag.state = Mk3Tag::Asleep;
    messages.expect("asleep");
    read();

    tag.identity = "Velmarant-VT999T2007";
    messages.expect("Unknown Logger type");
    read();

    reader.tag_present = false;
    messages.expect("No tag answered");
    read();
    EXPECT_TRUE(main_window.graphs.empty());

    // On the older tags' inductive reader, the silence may be an older tag's, which the program does not read.
    Software_Settings.reader_type = TYPE_VT450_MK2;
    messages.expect("not supported");
    read();
    EXPECT_TRUE(main_window.graphs.empty());
}

TEST_F(Mk3Read, RefusalAtAnyPointGivesNoGraphAndOneBoxAfterTheLastAttempt)
{
    using namespace mk3;
    for (const auto command : {READ_FIRMWARE_VERSION, READ_FACTORY_DATA, READ_CALIBRATION, READ_OWNER_MANIFEST,
                               READ_DATE_OF_FIRST_USE, DUMP_LOG_USING_ADDRESS, READ_READER_LOG_WITH_INDEX}) {
        // In the expected text, "(3)" is the error code and "(3 times)" counts the attempts, which
        // share a single box.
        refuse(command);
        messages.expect("The logger could not be read:\n\nAccess Denied (3) (3 times)");
        read();
        EXPECT_TRUE(Device_Collection.empty()) << command;
    }
    EXPECT_TRUE(main_window.graphs.empty());
    // The user's words are the program's own for the code; the log has the control's account beside them.
    EXPECT_TRUE(read_file(log_file_path()).contains("Access Denied (3): the tag refused the command"));
}

TEST_F(Mk3Read, DownloadIsKeptWhenOnlyTheReaderLogRefusesItsEntry)
{
    refuse(mk3::SET_READER_LOG);
    messages.expect("the tag's reader log could not be updated");
    read();
    ASSERT_EQ(main_window.graphs.size(), 1U);
    EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 70U);
    // Three block requests make one pass over 70 readings, so the refused entry did not cause a
    // second download.
    EXPECT_EQ(reader.count_of(mk3::DUMP_LOG_USING_ADDRESS), 3);
    EXPECT_TRUE(logger().READERLOG.empty());
}

TEST_F(Mk3Read, FailureAfterTheDownloadCostsAnAttemptAndNoReadings)
{
    // The counter goes up for READ_RUNTIME requests alone, and the test for exactly 3 makes one of
    // them fail, so the next attempt can succeed. Two reader log entries are left, one from each
    // attempt.
    int runtime_reads = 0;
    reader.intercept = [&](const sim::Mk3Message& request) -> std::optional<sim::Mk3Message> {
        if (request.code == mk3::READ_RUNTIME && ++runtime_reads == 3)
            return {{mk3::tag_error}};
        return std::nullopt;
    };
    read();
    EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 70U);
    EXPECT_EQ(logger().READERLOG.size(), 2U);
}

TEST_F(Mk3Read, ReadingsOfATagExchangedMidwayAreNotMixedIn)
{
    // The serial number comes from made, so lowering it makes this a different tag. Its constant
    // -20 degrees would show up any reading left over from the first tag.
    Mk3Tag other(Mk3Tag::VT451T);
    other.made -= 1000;
    other.temperature = [](std::int64_t) { return -20.0; };
    other.log_since(interval, 70);
    reader.intercept = [&](const sim::Mk3Message&) -> std::optional<sim::Mk3Message> {
        if (reader.count_of(mk3::DUMP_LOG_USING_ADDRESS) == 2)
            tag = other;
        return std::nullopt;
    };
    read();
    EXPECT_EQ(logger().Serial_No, QString::number(other.made));
    EXPECT_EQ(Device_Readings.at(0).channel_values[0], std::vector<float>(70, -20));
}

TEST_F(Mk3Read, AtMostSixteenReadersAreAskedFor)
{
    // Twenty entries are four more than the read may take.
    tag.reader_log = QByteArrayList(20, QByteArray(32, 'r'));
    read();
    EXPECT_EQ(logger().READERLOG.size(), 16U);
}

TEST_F(Mk3Read, ReaderUnpluggedMidwayIsReported)
{
    reader.fail_reply(19, sim::Fault::Unplug);
    messages.expect("Unspecified Error (255)\n" + reader.port() + ": no such device (-1) (2 times)");
    // Calls Read_Tag directly because read() expects the reader's port to be open afterwards,
    // which cannot be so once the reader is unplugged.
    Read_Tag();
    EXPECT_TRUE(main_window.graphs.empty());
    EXPECT_EQ(main_window.port_picture, PortPicture::Port_Closed);
}

TEST_F(Mk3Read, AilingTagIsReadWithItsWarnings)
{
    // Each value sets off its own warning: a clock that started just now, a tag made 48 months ago
    // (4 years) and a calibration 12 months old. None of them may stop the graph.
    tag.clock_started = Mk3Tag::now();
    tag.made = tag.first_use = months_ago(48);
    tag.calibrated = months_ago(12);
    messages.expect("RTC-LOW");
    main_window.dialogs.expect<frmVT451T_Life>(
        [](frmVT451T_Life& life) { EXPECT_TRUE(texts_of(&life).contains("has now been reached")); });
    messages.expect("Calibration is now due");
    messages.expect("Battery now 4 years old");
    read();
    EXPECT_EQ(main_window.graphs.size(), 1U);
}

TEST_F(Mk3Read, UnusedTagIsNotCalledOld)
{
    // Replacing the tag discards the log made by the fixture, so this one is asleep. The test
    // clock stands at 15 June, so a calibration 11 months old falls due on 15 July, 30 days ahead.
    tag = Mk3Tag(Mk3Tag::VT450T);
    tag.calibrated = months_ago(11);
    messages.expect("Calibration due:30 days.");
    messages.expect("asleep");
    read();
}

} // namespace
} // namespace zento::test
