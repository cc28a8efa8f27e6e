/*
 * Runs whole user journeys through the application's main window against simulated 1-Wire loggers
 * on a simulated serial adapter. A test attaches a chip, gives it readings or a mission, and
 * queues the messages and dialogs it expects before the menu choice that brings them up. It then
 * compares the graph, the saved file, the return record, the log or the chip's own memory with
 * what the chip was told to measure. Time passes only where a test advances the fake clock.
 * Failures come from fault plans, which act on the chip while the adapter's replies go by, and
 * from a file fault hook.
 */
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/windows/channel_tree.h"
#include "app/graph/windows/graph_bar.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/readings_view.h"
#include "app/issuing/windows/issue_window.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/device_collection.h"
#include "app/onewire/windows/onewire_read.h"
#include "app/output/report_pdf.h"
#include "app/output/return_records.h"
#include "app/output/windows/return_request_window.h"
#include "app/reading/windows/read_window.h"
#include "app/store/windows/open_command.h"
#include "controls/onewire/types.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/ports.h"
#include "sim/onewire/ds1921.h"
#include "sim/onewire/ds1922.h"
#include "sim/onewire/ds9097u.h"
#include "tests/support/paper.h"
#include "tests/support/shell/main_window_test.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>
#include <string_view>

namespace zento::test {
namespace {

using namespace onewire;
using testing::FloatNear;
using testing::Pointwise;

// Sets up the reader that the tests share and holds the steps that several of them repeat. Chips
// belong to a single test, which attaches them to the adapter and keeps a reference.
class OneWireJourney : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The simulated adapter becomes port 3 and the settings name port 3, both before start().
        // A fatal failure here keeps the test body from running.
        assign_com_port(3, adapter.port());
        configure("MAIN_CONFIG", "LOGGER_TYPE", "11");
        configure("ONEWIRE", "ADAPTER", "5");
        configure("ONEWIRE", "PORT", "3");
        ASSERT_TRUE(start());
    }

    // Needs the issue window to be loaded and to have more than `index` children of that type and
    // name. Widgets may share a name, as the two txtManifest_Text boxes do, and the index tells
    // them apart.
    template <class Widget>
    static Widget& issue_part(const char* name, int index = 0)
    {
        return *find_form("frmIssue_Tag")->findChildren<Widget*>(name).at(index);
    }

    /// `meanwhile` happens while the summary is on show.
    void press_issue(const std::function<void()>& meanwhile = [] {})
    {
        // Queued before the click that opens the summary. Whatever `meanwhile` does therefore
        // falls between the user's choices and the programming of the logger, which is where a
        // swap or a fault has to strike.
        dialogs.expect<frmIssue_Summary>([=](frmIssue_Summary& summary) {
            meanwhile();
            summary.accept();
        });
        // The user presses Issue once the caption timer has taken the last edit in.
        find_form<frmIssue_Tag>()->tick_captions();
        issue_part<QPushButton>("cmdIssue_Tag").click();
    }

    // Closes the graph with a save and loads the file again. It gives false unless exactly one
    // file bears the chip's id, so a second file for the same logger fails the test as much as
    // none at all.
    bool save_and_open(const sim::Button& chip)
    {
        messages.expect("Save Graph now?", Answer::Yes);
        messages.expect("Data Saved");
        choose(MenuItem::mnuClose_Tag_Graph);
        const QFileInfoList files =
            QDir(Software_Settings.logger_file_folder).entryInfoList({"*" + chip.engraved_id() + "*.SDB"});
        // Empties the loaded loggers first, so that what a test then finds in Device_Readings can
        // only have come from the file.
        clear_loggers();
        return files.size() == 1 && Open_Tag_File(files[0].filePath(), 1);
    }

    // Reads one value of the chip's return record from disk. An absent key gives "missing", which
    // shows up plainly when a comparison fails.
    static QString recorded(const sim::Button& chip, int type, const char* section, const char* key)
    {
        return IniFile::load(Open_RMA_Record(chip.engraved_id(), type)).value(section, key).value_or("missing");
    }

    /// The text of the graph's report, which is saved where no PDF viewer opens it and the user is told where.
    QString printed_report(frmNewGraph& graph)
    {
        // With an opener that reports failure the program has to tell the user where the report
        // lies. The last line of that message is the path from which the text is read.
        const UrlOpener previous = set_url_opener([](const QUrl&) { return false; });
        messages.expect(pdf_report_folder());
        graph.ButtonBar1_ItemClick(GraphCommand::EnhancedPrint);
        set_url_opener(previous);
        return pdf_pages(messages.shown.back().text.section('\n', -1)).join('\n');
    }

    // Pages are counted from 0, so page n starts at byte n * page_size of the chip's memory.
    static QByteArray page(const sim::Button& chip, int number) { return chip.peek(number * page_size, page_size); }

    sim::Ds9097u adapter;
};

TEST_F(OneWireJourney, ALoggerIsIssuedReadSavedAndOpenedAgain)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1923);
    // Reading 0 is 10 °C and each later one is half a degree more: reading 10 is at 15, the alarm
    // limit set below, and reading 11 is the first beyond it.
    chip.temperature = [](int reading) { return 10 + reading / 2.0; };

    choose(MenuItem::mnuIssue_Tag);
    ASSERT_TRUE(Is_Form_Loaded("frmIssue_Tag"));
    auto& rates = issue_part<QComboBox>("cmbSample_Rate");
    rates.setCurrentIndex(rates.findData(seconds_per_hour));
    issue_part<QLineEdit>("txtHigh_Alarm_Point").setText("15");
    messages.expect("owner manifest", Answer::No);
    messages.expect("Logger Issued and Logging.");
    press_issue();
    // The owner's name fills a whole page, with spaces in front of the text.
    EXPECT_EQ(page(chip, OWNER_NAME_BLOCK), QByteArray("Not Set").rightJustified(page_size));
    EXPECT_EQ(recorded(chip, DS1923, "ISSUE_HISTORY1", "SAMPLERATE"), "3600");
    EXPECT_EQ(recorded(chip, DS1923, "ISSUE_HISTORY1", "DALLAS"), "0");

    // With a reading at the start and one an hour, 23 h 30 min gives readings 0 to 23, which is
    // 24. The last is 10 + 23 / 2 = 21.5 °C. The odd half hour keeps the count away from the edge
    // of a sample.
    clock.advance(23h + 30min);
    messages.expect("An alarm occurred");
    choose(MenuItem::mnuRead_Tag);
    const frmNewGraph* graph = find_form<frmNewGraph>();
    ASSERT_TRUE(graph);
    const std::vector<DayNumber> times = graph->sample_times();
    const std::vector<float> temperatures = graph->subset_values(0);
    // The humidity's place in the graph is looked up through SubSet and not taken to equal its
    // channel number.
    const std::vector<float> humidities = graph->subset_values(shown_logger()->Graph_Info[1].SubSet);
    ASSERT_EQ(times.size(), 24U);
    EXPECT_EQ(temperatures.back(), 21.5F);
    EXPECT_TRUE(shown_logger()->Graph_Info[0].AlarmOccured);
    EXPECT_FALSE(shown_logger()->Graph_Info[1].AlarmOccured);
    EXPECT_EQ(recorded(chip, DS1923, "READ_HISTORY1", "TEMP_MAX"), "21.5");
    EXPECT_TRUE(shown_download().legacy.temperature_readings) << "as the report paths read the download";

    ASSERT_TRUE(save_and_open(chip));
    // Exactly as downloaded.
    EXPECT_EQ(Device_Readings[0].channel_values[0], temperatures);
    EXPECT_EQ(Device_Readings[0].channel_values[1], humidities);
    EXPECT_THAT(Device_Readings[0].reading_dates, Pointwise(testing::DoubleNear(1e-7), times));
    // A fourth channel is filled too, with one value for each of the 24 readings.
    EXPECT_EQ(Device_Readings[0].channel_values[3].size(), 24U);
}

TEST_F(OneWireJourney, HumidityIsCorrectedForTheColdInTheGraphItsFiguresItsFilesAndItsReport)
{
    // The sensor gives 50 %RH at 0 °C and at 45 °C, which is 46.27 and 52.75 %RH.
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1923);
    chip.temperature = [](int reading) { return reading % 2 == 0 ? 0.0 : 45.0; };
    chip.raw_humidity = [](int) { return 50.0; };
    // Limits of -10 and 60 take in both 0 and 45 °C, so no alarm message is expected when the
    // logger is read.
    chip.run_mission({.readings = 10, .high_resolution = true, .humidity = true, .low_alarm = -10, .high_alarm = 60});

    choose(MenuItem::mnuRead_Tag);
    frmNewGraph* graph = find_form<frmNewGraph>();
    ASSERT_TRUE(graph);
    const int subset = shown_logger()->Graph_Info[1].SubSet;
    const std::vector<float> humidities = graph->subset_values(subset);
    EXPECT_THAT(humidities, Pointwise(FloatNear(0.01F), std::vector<float>{46.27F, 52.75F, 46.27F, 52.75F, 46.27F,
                                                                           52.75F, 46.27F, 52.75F, 46.27F, 52.75F}));
    // Takes a figure from the text that the user sees in the channel's row, so its formatting is
    // tested as well.
    const auto figure = [&](int column) { return graph->channel_tree().channel_row(subset).text(column).toDouble(); };
    EXPECT_NEAR(figure(ChannelTree::Minimum), 46.27, 0.01);
    EXPECT_NEAR(figure(ChannelTree::Maximum), 52.75, 0.01);
    // Five readings of each value give (46.27 + 52.75) / 2 = 49.51.
    EXPECT_NEAR(figure(ChannelTree::Mean), 49.51, 0.01);
    EXPECT_EQ(recorded(chip, DS1923, "READ_HISTORY1", "RH_MAX"), "52.75");

    // The popup's choice and the file's path are both queued before the Export command that asks
    // for them.
    choose_from_next_popup(MenuItem::mnuMulti_ExportCSV);
    messages.expect_path(sandbox.path("cold.csv"));
    graph->ButtonBar1_ItemClick(GraphCommand::Export);
    const QString csv = QString::fromUtf8(read_file(sandbox.path("cold.csv")));
    EXPECT_TRUE(csv.contains("46.27")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("52.75"));

    const QString report = printed_report(*graph);
    EXPECT_TRUE(report.contains("46.27")) << report.toStdString();
    EXPECT_TRUE(report.contains("52.75"));

    ASSERT_TRUE(save_and_open(chip));
    // The file gives back the corrected values themselves. Correcting them again on opening would
    // move them away from these.
    EXPECT_EQ(Device_Readings[0].channel_values[1], humidities);
}

TEST_F(OneWireJourney, AnAlarmThatOnlyTheLoggersFlagReportsIsToldAsThat)
{
    // The chip compares 2.25 °C in steps of 0.5 with its low limit of 2, and flags it. Its humidity goes beyond its
    // high limit.
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1923);
    chip.temperature = [](int) { return 2.25; };
    chip.raw_humidity = [](int) { return 90.0; };
    chip.run_mission({.readings = 5, .high_resolution = true, .humidity = true});

    // Two messages are expected: the first for the temperature, which only the chip's flag
    // reports, the second for the humidity, whose readings do pass their limit.
    messages.expect("Temperature: the logger has flagged an alarm, but none of its corrected readings goes beyond");
    messages.expect("An alarm occurred");
    choose(MenuItem::mnuRead_Tag);
    frmNewGraph* graph = find_form<frmNewGraph>();
    ASSERT_TRUE(graph);
    EXPECT_TRUE(shown_logger()->Graph_Info[0].AlarmOccured);
    EXPECT_THAT(read_file(log_file_path()).toStdString(),
                testing::HasSubstr("though none of its corrected readings goes beyond a limit"));
    const int humidity = shown_logger()->Graph_Info[1].SubSet;
    // Finds the graph window anew at each call, because save_and_open closes the first one and the
    // later call must read its successor. A captured `graph` would dangle by then.
    const auto alarm_states = [&] {
        const ChannelTree& tree = find_form<frmNewGraph>()->channel_tree();
        return std::pair(tree.channel_row(0).text(tree.alarm_column()),
                         tree.channel_row(humidity).text(tree.alarm_column()));
    };
    EXPECT_EQ(alarm_states(), std::pair(QString("True [logger flag only]"), QString("True")));

    const QString report = printed_report(*graph);
    EXPECT_TRUE(report.contains("True [logger flag only]")) << report.toStdString();

    // The file keeps one flag for the alarm, as before, and its readings tell the rest again.
    ASSERT_TRUE(save_and_open(chip));
    // 2.25 has an exact float value, so the five readings can be compared without a tolerance.
    EXPECT_EQ(Device_Readings[0].channel_values[0], std::vector<float>(5, 2.25F));
    // Opening the file brings only the general alarm message, yet the table still tells the
    // flag-only alarm from the real one.
    messages.expect("An alarm occurred");
    ASSERT_TRUE(show_multi_trace_graph());
    EXPECT_EQ(alarm_states(), std::pair(QString("True [logger flag only]"), QString("True")));
}

// After 5000 readings with rollover the chip keeps the last 4096, so 904 are gone and the oldest
// one kept is reading 904. The start that the program shows must be the time of that reading, both
// from the chip and from the file.
TEST_F(OneWireJourney, AWrappedLogStartsAtItsOldestKeptReadingBeforeAndAfterSaving)
{
    // A steriliser's logger, and a humidity logger with that channel off.
    for (const auto& [kind, temperature] : {std::pair{sim::Ds1922::DS1922E, 134.5F}, {sim::Ds1922::DS1923, 20.F}}) {
        auto& chip = adapter.attach<sim::Ds1922>(kind, kind);
        const float celsius = temperature; // not every compiler lets a lambda capture a structured binding
        chip.temperature = [=](int) { return celsius; };
        // The limits run from 15 to two degrees above the constant temperature, 136.5 or 22, so no
        // alarm message comes up in either round.
        chip.run_mission(
            {.readings = 5000, .rollover = true, .high_resolution = true, .low_alarm = 15, .high_alarm = celsius + 2});
        choose(MenuItem::mnuRead_Tag);
        ASSERT_TRUE(find_form<frmNewGraph>());
        // Copied out, since save_and_open closes the window that it is read from.
        const DayNumber oldest = find_form<frmNewGraph>()->sample_times().front();
        EXPECT_EQ(seconds_between(shown_logger()->log_summary().started, oldest), 0);

        ASSERT_TRUE(save_and_open(chip));
        EXPECT_EQ(seconds_between(shown_logger()->log_summary().started, oldest), 0);
        EXPECT_EQ(seconds_between(Device_Readings[0].reading_dates.front(), oldest), 0);
        EXPECT_EQ(Device_Readings[0].channel_values[0], std::vector(4096, celsius));
        EXPECT_THAT(Device_Readings[0].channel_values[1], testing::IsEmpty());
        // Takes this chip off the reader, so that the next round finds only its own.
        chip.set_present(false);
    }
}

// Saves a running logger's download, lets the logger go on past its capacity, and saves again. The
// one file must then hold both downloads joined without a gap or a repeat, along with what the
// user wrote on each graph.
TEST_F(OneWireJourney, ARunningLoggerReadTwiceKeepsEveryReadingCommentAndLineOfBoth)
{
    constexpr int capacity = 4096; // high-resolution readings on a DS1922L
    constexpr int first_read = 4000;
    constexpr int later = 300;
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    // Values climb from 2 to 8 °C in sixteenths, which floats hold exactly, and start again every
    // 97 readings. A join out of place by 204 readings, the number lost, would be 10 steps off and
    // show in the comparison.
    chip.temperature = [](int reading) { return 2 + (reading % 97) / 16.0; };
    chip.run_mission(
        {.readings = first_read, .rollover = true, .high_resolution = true, .low_alarm = -40, .high_alarm = 85});
    choose(MenuItem::mnuRead_Tag);
    ASSERT_TRUE(find_form<frmNewGraph>());
    // 4000 readings still fit into 4096, so the first sample here is reading 0 and serves as the
    // origin for the times checked at the end.
    const DayNumber started = find_form<frmNewGraph>()->sample_times().front();
    shown_logger()->Graph_Info[0].Comment1 = "Door opened";
    shown_logger()->Graph_Info[0].Comment1PositionX = started;
    shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Value = 8;
    shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Comment = "Upper limit";
    // The graph is saved by its own command, so closing it afterwards brings no question about
    // saving.
    messages.expect("Data Saved");
    choose(MenuItem::mnuSave_Graph_File);
    choose(MenuItem::mnuClose_Tag_Graph);

    // The logger overwrites its oldest readings meanwhile.
    clock.advance(std::chrono::seconds(later * 600));
    choose(MenuItem::mnuRead_Tag);
    ASSERT_TRUE(find_form<frmNewGraph>());
    ASSERT_EQ(find_form<frmNewGraph>()->sample_times().size(), std::size_t{capacity});
    // Written on the second graph only, while "Door opened" was written on the first, so the file
    // must merge the two sets of comments.
    shown_logger()->Graph_Info[0].Comment2 = "Unloaded";
    // 4000 + 300 - 4096 = 204 readings are no longer on the logger, and the file supplies them.
    messages.expect(QString("%1 earlier reading").arg(first_read + later - capacity));
    choose(MenuItem::mnuSave_Graph_File);
    choose(MenuItem::mnuClose_Tag_Graph);
    const QFileInfoList files =
        QDir(Software_Settings.logger_file_folder).entryInfoList({"*" + chip.engraved_id() + "*.SDB"});
    ASSERT_EQ(files.size(), 1);
    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));

    const DEVICE_READINGS& stored = Device_Readings[0];
    ASSERT_EQ(stored.reading_dates.size(), std::size_t{first_read + later});
    std::vector<float> expected;
    for (int reading = 0; reading < first_read + later; ++reading) {
        // Each reading must lie exactly 600 s after the one before, also where the readings known
        // only to the file meet those of the second download.
        EXPECT_EQ(seconds_between(started, stored.reading_dates[std::size_t(reading)]), reading * 600) << reading;
        expected.push_back(float(chip.temperature(reading)));
    }
    EXPECT_EQ(stored.channel_values[0], expected);
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment1, "Door opened");
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment2, "Unloaded");
    EXPECT_EQ(shown_logger()->HorzLine_Info[0].Horizontal_Line_A_Comment, "Upper limit");
}

TEST_F(OneWireJourney, ALoggerLiftedDuringTheDownloadGivesAMessageAndNoGraph)
{
    // With no chip attached yet, the read ends with this message. The download that follows then
    // starts from an adapter that has been used.
    messages.expect("No logger found");
    choose(MenuItem::mnuRead_Tag);

    auto& chip = adapter.attach<sim::Ds1921>();
    chip.run_mission({.readings = 2000});
    Open_RMA_Record(chip.engraved_id(), DS1921G_F5);
    // The plan is asked at each reply and leaves its bytes alone. The chip is there for replies
    // numbered below 80 and gone from then on, which cuts the download short.
    adapter.set_fault_plan([&](int reply, QByteArray&) {
        chip.set_present(reply < 80);
        return sim::Fault::None;
    });
    messages.expect("could not be read to the end");
    choose(MenuItem::mnuRead_Tag);

    // Neither the progress window nor a graph stays behind, and the read command is on offer again
    // for another try.
    EXPECT_TRUE(loaded_forms().isEmpty());
    EXPECT_FALSE(shown_logger());
    EXPECT_TRUE(is_available(MenuItem::mnuRead_Tag));
    EXPECT_EQ(recorded(chip, DS1921G_F5, "LAST_UPDATE", "TYPE"), "ERROR");
}

TEST_F(OneWireJourney, AFailedReadKeepsTheDriversCodeAndReasonBesideItsWords)
{
    // The first read finds the adapter.
    messages.expect("No logger found");
    choose(MenuItem::mnuRead_Tag);

    auto& chip = adapter.attach<sim::Ds1921>();
    chip.run_mission({.readings = 2000});
    adapter.set_fault_plan([&](int reply, QByteArray&) {
        chip.set_present(reply < 80);
        return sim::Fault::None;
    });
    // Calls the read directly and not through the menu, because the test needs the status it
    // returns. The progress window is then the test's own to unload.
    const CommandResult<ButtonSnapshot> read = Read_iButton_Logger(ButtonReadMode::Download);
    unload_form<frmRead_Tag>();

    ASSERT_FALSE(read);
    EXPECT_TRUE(read.status.error_text.contains("could not be read to the end"))
        << read.status.error_text.toStdString();
    // The words for the user do not take the place of the driver's details: code and reason have
    // to survive beside them.
    EXPECT_NE(read.status.code, 0);
    EXPECT_FALSE(read.status.reason.isEmpty()) << "the log keeps what the driver found";
}

TEST_F(OneWireJourney, ALoggerRestartedDuringTheDownloadSaysWhyAndGivesNoGraph)
{
    auto& chip = adapter.attach<sim::Ds1921>();
    chip.run_mission({.readings = 2000});
    Open_RMA_Record(chip.engraved_id(), DS1921G_F5);
    // `restarted` lives inside the stored lambda and keeps its value between calls, hence
    // `mutable`.
    adapter.set_fault_plan([&, restarted = false](int reply, QByteArray&) mutable {
        // The flag is touched only from reply 80 on. Reply 80 finds it false and restarts the
        // chip, and reply 81 finds it true and does nothing. Without it the mission would begin
        // anew at each later reply.
        if (reply >= 80 && !std::exchange(restarted, true))
            chip.run_mission({.readings = 3});
        return sim::Fault::None;
    });
    messages.expect("The logger was cleared or restarted while it was being downloaded.\n\n"
                    "The logger was cleared during the download");
    choose(MenuItem::mnuRead_Tag);

    EXPECT_FALSE(shown_logger());
}

// The window is opened with one logger on the reader and the summary accepted with another. The
// issue must stop at the serial number, before anything is written to the newcomer.
TEST_F(OneWireJourney, ASwappedLoggerIsNotWrittenTo)
{
    auto& first = adapter.attach<sim::Ds1921>();
    auto& second = adapter.attach<sim::Ds1921>(0x77);
    second.set_present(false);
    choose(MenuItem::mnuIssue_Tag);

    messages.expect("Logger Issue Failed.");
    press_issue([&] {
        first.set_present(false);
        second.set_present(true);
    });
    EXPECT_THAT(messages.panels, testing::ElementsAre("Serial number mis-match"));
    // The owner page of the second chip still holds its zeros.
    EXPECT_EQ(page(second, OWNER_NAME_BLOCK), QByteArray(page_size, '\0'));
}

TEST_F(OneWireJourney, TheOutcomeSaysWhetherTheLoggerLogsOrWaitsForItsStart)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    // With an owner on the chip already, the issue brings no "owner manifest" question, unlike the
    // tests that leave the page blank.
    chip.poke(OWNER_NAME_BLOCK * page_size, QByteArray("Acme").rightJustified(page_size));
    // The logger's set-points, which the readings stay within, offer the start on alarm.
    chip.run_mission({.readings = 0, .low_alarm = 0, .high_alarm = 30});
    // The empty choice leaves the window as it opens. The rounds share one chip, so each starts
    // from the mission that the round before it left.
    const std::pair<const char*, const char*> cases[] = {{"", "Logger Issued and Logging."},
                                                         {"optDelay_Start", "Logger Issued and sleeping."},
                                                         {"chkStartonAlarm", "Logger Issued and sleeping."}};
    for (const auto& [choice, outcome] : cases) {
        SCOPED_TRACE(outcome);
        choose(MenuItem::mnuIssue_Tag);
        // The comparison serves as the index: 1 for optDelay_Start, which picks the second button
        // of that name, and 0 for the check box.
        if (*choice)
            issue_part<QAbstractButton>(choice, std::string_view(choice) == "optDelay_Start").click();
        // The mission that started at once has taken its first reading.
        if (std::string_view(choice) == "optDelay_Start")
            messages.expect("holds a reading", Answer::Yes);
        // The alarm round expects no question about readings, because the delayed mission before
        // it has taken none yet.
        messages.expect(outcome);
        press_issue();
        // The simulated chip counts a mission that waits for its start as running too.
        EXPECT_TRUE(chip.mission_runs());
    }
}

TEST_F(OneWireJourney, TheProgressWindowSaysEachStepFromTheSearchOn)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    chip.poke(OWNER_NAME_BLOCK * page_size, QByteArray("Acme").rightJustified(page_size));
    // The logger that is read to be issued stays on the reader until it has been programmed, and the window says so.
    QStringList told;
    QTimer read_watch;
    QObject::connect(&read_watch, &QTimer::timeout, [&] {
        if (const QWidget* window = find_form("frmRead_Tag"))
            for (const auto* label : window->findChildren<QLabel*>())
                if (!label->text().isEmpty() && !told.contains(label->text()))
                    told << label->text();
    });
    // A timer of 0 ms fires whenever the event loop gets to run, so it sees labels that are on
    // show only between two steps.
    read_watch.start(0);
    choose(MenuItem::mnuIssue_Tag);
    read_watch.stop();
    EXPECT_TRUE(told.contains("Keep the logger on the reader until it has been programmed."))
        << told.join('|').toStdString();
    issue_part<QLineEdit>("txtNewTemperatureOffset").setText("0.5");

    // What the window shows each time the event loop runs while the logger is being issued.
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const auto* lines =
            find_form("frmIssue_Progress") ? find_form("frmIssue_Progress")->findChild<QPlainTextEdit*>() : nullptr;
        // Keeps a snapshot of the whole text only when it differs from the last one, so `shown` is
        // the series of states that the user could see.
        if (lines && (shown.isEmpty() || shown.back() != lines->toPlainText()))
            shown << lines->toPlainText();
    });
    watch.start(0);
    messages.expect("Logger Issued and Logging.");
    press_issue();
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.at(1).split('\n').first(), " Looking for the logger on the adapter");
    // At most one line break: the search is shown while it goes on and not together with the steps
    // after it.
    EXPECT_LT(shown.at(1).count('\n'), 2) << "before the adapter has answered: " << shown.at(1).toStdString();
    // The line breaks on both sides make this a complete line of its own.
    EXPECT_TRUE(shown.back().contains("\n Sending new user calibration information\n")) << shown.back().toStdString();
}

TEST_F(OneWireJourney, AnAlarmThatCannotBeSetSaysWhyAtTheFirstClick)
{
    adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    choose(MenuItem::mnuIssue_Tag);
    auto& high = issue_part<QLineEdit>("txtHigh_Alarm_Point");
    auto& issue = issue_part<QPushButton>("cmdIssue_Tag");
    // One text is no number and the other, 200, is a number above the 85 °C limit.
    for (const auto& [typed, reason] : {std::pair("abc", "must be a number"), {"200", "-40 ~ 85°C"}}) {
        high.setFocus();
        // Selecting all lets the typed text replace what the box holds, including the "abc" that
        // the first round leaves.
        high.selectAll();
        QTest::keyClicks(&high, typed);
        QCoreApplication::processEvents();
        ASSERT_TRUE(issue.isEnabled()) << typed;
        messages.expect(reason);
        // The caption timer is not ticked here as press_issue does, so the reason must come from
        // the click itself.
        QTest::mouseClick(&issue, Qt::LeftButton);
        EXPECT_EQ(high.text(), typed) << "what was typed stays, to be put right";
    }
}

TEST_F(OneWireJourney, ReadingsThatNoFileHoldsAreSavedOrLetGoOnlyWhenTheUserSaysSo)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    chip.run_mission({.readings = 100});
    choose(MenuItem::mnuRead_Tag);
    ASSERT_TRUE(save_and_open(chip));
    clear_loggers();

    // One hour at ten minutes a reading adds 6 to the 100 in the file.
    clock.advance(1h);
    choose(MenuItem::mnuIssue_Tag);
    messages.expect("holds 6 readings that are in no logger file yet", Answer::Cancel);
    press_issue();
    EXPECT_TRUE(find_form("frmIssue_Tag")->isVisible());
    EXPECT_TRUE(chip.mission_runs());

    // A save that fails issues nothing, and the window goes on locking out what it locked.
    const QString folder = Software_Settings.logger_file_folder;
    // Only creating a file in the logger folder fails. A result of 0 lets any other operation go
    // ahead.
    set_file_fault_hook([&](FileOperation operation, const QString& file) {
        return operation == FileOperation::Create && file.startsWith(folder) ? ENOSPC : 0;
    });
    messages.expect("holds 6 readings", Answer::Yes);
    messages.expect("No space left on device");
    messages.expect("The readings were not saved, so the logger has not been issued.");
    press_issue();
    set_file_fault_hook({});
    EXPECT_TRUE(find_form("frmIssue_Tag")->isVisible());
    EXPECT_TRUE(chip.mission_runs());
    // The issue window is still open after the failed save, so these commands must still be
    // locked.
    for (const MenuItem item : {MenuItem::ButtonSave, MenuItem::ButtonConfiguration, MenuItem::mnuConfig})
        EXPECT_FALSE(window->action(item).isEnabled()) << int(item);

    messages.expect("holds 6 readings", Answer::Yes);
    messages.expect("Data Saved");
    messages.expect("owner manifest", Answer::No);
    messages.expect("Logger Issued and Logging.");
    press_issue();
    EXPECT_FALSE(Is_Form_Loaded("frmIssue_Tag"));

    const QFileInfoList files =
        QDir(Software_Settings.logger_file_folder).entryInfoList({"*" + chip.engraved_id() + "*.SDB"});
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    // 100 from the first save and 6 from the one made before the issue.
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 106U);
}

TEST_F(OneWireJourney, OneReadingThatNoFileHoldsIsSavedWithTheMissionItBelongsTo)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    chip.run_mission({.readings = 100});
    choose(MenuItem::mnuRead_Tag);
    ASSERT_TRUE(save_and_open(chip));
    clear_loggers();

    // The download brings all 101 readings, and the save keeps them beside those that the file holds.
    clock.advance(10min);
    choose(MenuItem::mnuIssue_Tag);
    messages.expect("holds a reading that is in no logger file yet", Answer::Yes);
    messages.expect("Data Saved");
    messages.expect("owner manifest", Answer::No);
    messages.expect("Logger Issued and Logging.");
    press_issue();

    const QFileInfoList files =
        QDir(Software_Settings.logger_file_folder).entryInfoList({"*" + chip.engraved_id() + "*.SDB"});
    ASSERT_EQ(files.size(), 1);
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 101U);
}

TEST_F(OneWireJourney, TheReturnRequestListsTheLoggersReadAndMakesTheirForm)
{
    auto& chip = adapter.attach<sim::Ds1921>();
    chip.run_mission({.readings = 100});
    choose(MenuItem::mnuRead_Tag);
    // The readings are turned down, yet the logger must still be listed for return: having been
    // read is enough.
    messages.expect("Save Graph now?", Answer::No);
    choose(MenuItem::mnuClose_Tag_Graph);

    // This opener reports success, so no message about the form's whereabouts is expected.
    set_url_opener([](const QUrl&) { return true; });
    const QString request = file_beside_record(Open_RMA_Record(chip.engraved_id(), DS1921G_F5), "pdf");
    dialogs.expect<frmRMArequest>([&](frmRMArequest& form) {
        // The logger is in sight and chosen, and a button makes its form.
        auto* tree = form.findChild<QTreeWidget*>();
        ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
        QTreeWidgetItem* model = tree->topLevelItem(0)->child(0);
        EXPECT_EQ(model->text(0), "WNT-1");
        EXPECT_TRUE(model->isExpanded());
        ASSERT_EQ(model->childCount(), 1);
        EXPECT_EQ(tree->currentItem(), model->child(0));
        EXPECT_EQ(model->child(0)->text(0), chip.engraved_id());
        for (const auto& [box, detail] : {std::pair("CUSTOMER", "Ann Smith"),
                                          {"PHONE", "01632 960001"},
                                          {"EMAIL", "ann@example.com"},
                                          {"ADDRESS", "2 Harbour Road, Hull"}})
            form.findChild<QLineEdit*>(box)->setText(detail);
        auto* make = form.findChild<QPushButton*>("cmdMakeForm");
        ASSERT_TRUE(make && make->isEnabled());
        make->click();
        EXPECT_TRUE(QFileInfo::exists(request));
        // A model's row is not a logger, so choosing it takes the button away.
        tree->setCurrentItem(model);
        EXPECT_FALSE(make->isEnabled());
        form.reject();
    });
    choose(MenuItem::mnuRMArequest);
    set_url_opener({});
}

// The logger is read in French, saved in English and opened in Dutch. A default name follows the
// language, while the name given to channel 1 stays as typed.
TEST_F(OneWireJourney, TheDefaultChannelNamesShowInTheLanguageChosenSince)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1923);
    chip.run_mission({.readings = 10, .humidity = true});
    Software_Settings.language_offset = FRENCH;
    choose(MenuItem::mnuRead_Tag);
    EXPECT_EQ(shown_logger()->Graph_Info[0].Descriptor, "Température");
    shown_logger()->Graph_Info[1].Descriptor = "Chambre 2";
    Software_Settings.language_offset = ENGLISH;
    messages.expect("Save Graph now?", Answer::Yes);
    messages.expect("Data Saved");
    choose(MenuItem::mnuClose_Tag_Graph);

    // The language changes between saving and opening, which is why the steps of save_and_open are
    // written out here.
    Software_Settings.language_offset = DUTCH;
    const QFileInfoList files =
        QDir(Software_Settings.logger_file_folder).entryInfoList({"*" + chip.engraved_id() + "*.SDB"});
    ASSERT_EQ(files.size(), 1);
    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(shown_logger()->Graph_Info[0].Descriptor, "Temperatuur");
    EXPECT_EQ(shown_logger()->Graph_Info[1].Descriptor, "Chambre 2") << "a name that the user gave stays";
}

TEST_F(OneWireJourney, AManifestThatCannotBeWrittenLeavesTheLoggerStopped)
{
    auto& chip = adapter.attach<sim::Ds1922>(sim::Ds1922::DS1922L);
    chip.run_mission({.readings = 0});
    choose(MenuItem::mnuIssue_Tag);
    issue_part<QLineEdit>("txtManifest_Text", 0).setText("Batch 17");
    issue_part<QLineEdit>("txtManifest_Text", 1).setText("Dock 4");
    messages.expect("owner manifest", Answer::No);
    messages.expect("Logger Issue Failed.");
    press_issue([&] {
        // The chip vanishes at the first reply after its first manifest page holds "Batch 17" and,
        // as the page keeps that text, stays away. `page` is static, so the lambda needs no
        // fixture pointer.
        adapter.set_fault_plan([&chip](int, QByteArray&) {
            chip.set_present(page(chip, MANIFEST_A) != QByteArray("Batch 17").rightJustified(page_size));
            return sim::Fault::None;
        });
    });
    EXPECT_THAT(messages.panels, testing::ElementsAre("Error setting manifest text"));
    // The manifest goes on before the mission starts, so a failure there leaves the logger
    // stopped.
    EXPECT_FALSE(chip.mission_runs());
}

TEST_F(OneWireJourney, AnIssueCutShortAnywhereIsAFailureAndKeepsTheOwner)
{
    auto& chip = adapter.attach<sim::Ds1921>();
    const QByteArray owner = QByteArray("Acme").rightJustified(page_size);
    chip.poke(OWNER_NAME_BLOCK * page_size, owner);
    // Puts the chip back, gives it a fresh mission and clears the old plan, so the window opens
    // normally. The cut is armed only while the summary is on show.
    const auto issue_until = [&](int last_reply) {
        chip.set_present(true);
        chip.run_mission({.readings = 0});
        adapter.set_fault_plan({});
        choose(MenuItem::mnuIssue_Tag);
        press_issue([&] {
            // `last_reply` is copied because the plan stays with the adapter after issue_until has
            // returned.
            adapter.set_fault_plan([&chip, last_reply](int reply, QByteArray&) {
                chip.set_present(reply < last_reply);
                return sim::Fault::None;
            });
        });
    };

    // Only a logger's first issue writes its calibration, so the second shows how long the later ones are.
    for (int issue = 0; issue < 2; ++issue) {
        messages.expect("Logger Issued and Logging.");
        issue_until(INT_MAX);
    }
    // The length of a complete issue bounds the loop below, so each cut falls before its end.
    const int replies = adapter.reply_count();

    // Cuts at replies 1, 10, 19 and so on, a sample of the whole issue at a bearable running time.
    for (int last_reply = 1; last_reply < replies; last_reply += 9) {
        SCOPED_TRACE(last_reply);
        messages.expect("Logger Issue Failed.");
        issue_until(last_reply);
        EXPECT_EQ(page(chip, OWNER_NAME_BLOCK), owner);
    }
}

} // namespace
} // namespace zento::test
