/*
 * Tests the graph window as a whole: what a load keeps and converts, the titles and statistics,
 * zooming, the measuring cursors, alarm levels, printing and closing. Loggers and settings are
 * prepared first, then show() loads them, and commands are pressed as on the tool bar. Traces and
 * rows of the channel tree are both numbered by subset, which follows the axes and not the
 * channels. Where a test opens several windows, it unloads one and clears the loggers before the
 * next, because values() writes to the first logger.
 */
#include "app/core/ini_values.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/output/return_records.h"
#include "tests/app/graph/graph_test.h"
#include "tests/support/paper.h"

#include <QImage>
#include <QProcess>
#include <QTimer>

#include <numeric>

namespace zento::test {
namespace {

using enum GraphCommand;

TEST_F(GraphTest, SubsetsGoByAxisAndTheSaveGetsTheReadingsAsDownloaded)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    const Logger& logger = add_sample_logger(TYPE_VT64TH);
    // -17.777 °C is about 0.0014 °F, a value that conversion to Fahrenheit and back need not
    // return exactly. The save has to get the downloaded number itself.
    values(1)[0] = -17.777F;
    const DEVICE_READINGS downloaded = Device_Readings.front();
    add_sample_logger(TYPE_VT61T);
    show();

    // The window shows one logger, so the second one is dropped by the load.
    EXPECT_EQ(Device_Collection.size(), 1U);
    ASSERT_EQ(Device_Readings.size(), 1U);
    EXPECT_EQ(Device_Readings.front().channel_values, downloaded.channel_values);
    EXPECT_EQ(logger.Graph_Info[2].SubSet, 1); // The dew point shares the temperature axis.
    EXPECT_EQ(scene().axes[0].title, "Temperature (°F)");
    EXPECT_EQ(scene().shown_values(1), (ChartRange{-10, 110}));
    // Subset 1 is the dew point, whose first reading of -4 °C is drawn as 24.8 °F.
    EXPECT_FLOAT_EQ(scene().traces[1].values->front(), 24.8F);
    // Asks by subset and compares by channel, which covers the mapping between the two as well as
    // the untouched readings.
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ(window->subset_values(logger.Graph_Info[channel].SubSet), downloaded.channel_values[channel]);
}

TEST_F(GraphTest, TitlesAndInputsOfAVT9000)
{
    shown_download().checksum_failed = true; // Left by an earlier file.
    add_sample_logger(TYPE_VT9000).Graph_Info[5].YaxisIndex = 0;
    show();
    // A fresh download has no checksum to fail, so the flag of the earlier file must not mark it.
    EXPECT_FALSE(scene().title.contains("CheckSum"));
    EXPECT_EQ(scene().subtitle, "Location: Cold room 2");
    EXPECT_EQ(cell(2, ChannelTree::InputType), "0 to 10 bar[4-20 mA,  Linear]");
    EXPECT_EQ(window->channel_tree().header_text("SAMPLE_RATE"), "Store rate: 00:01:00");
    EXPECT_FALSE(window->bar().action(ReaderLog).isVisible());
    EXPECT_EQ(scene().axes[scene().traces.back().axis].title, "Resistance (Ω)");

    // The window's own frame maximises it; the bar keeps its item for that out of sight.
    EXPECT_FALSE(window->bar().action(Maximize).isVisible());
    EXPECT_EQ(caption(Maximize), "Maximise");
    messages.expect("Remove max button");
    press(Maximize);
}

TEST_F(GraphTest, AChannelOfAnUnknownInputTypeIsNotDrawnButKeptForTheSaveAndSaysSo)
{
    Logger& logger = add_sample_logger(TYPE_VT9000);
    logger.Graph_Info[5].InputType = 77;
    // A value that stands out, so that this channel's readings can be told from the other traces
    // below.
    values(6).assign(values(6).size(), 1234);
    // Copied after the change and before the load, which must leave the readings alone even for
    // the channel it does not draw.
    const DEVICE_READINGS downloaded = Device_Readings.front();
    // Queued before show() because the message comes up during the load.
    messages.expect("CH6 " + logger.Graph_Info[5].Descriptor + " has an input type that Zento does not know (77)");
    show();
    const auto shown = std::ranges::count(logger.Graph_Info, true, &Graph_Information::ShowOnGraph);
    EXPECT_EQ(std::ssize(scene().traces), shown - 1);
    for (const auto& trace : scene().traces)
        EXPECT_NE(*trace.values, downloaded.channel_values[5]);
    EXPECT_EQ(Device_Readings.front().channel_values, downloaded.channel_values);
}

// With the data marked as coming from a file, the failed checksum counts. It shows in the title
// and the alarm column, blocks saving, and makes an export ask first.
TEST_F(GraphTest, AFileThatFailedItsChecksumIsMarkedEverywhereAndKeepsItsSubtitle)
{
    shown_download().data_in_file = shown_download().checksum_failed = true;
    shown_download().graph_title = "Batch 7";
    add_sample_logger(TYPE_VT9000);
    show();
    EXPECT_TRUE(scene().title.endsWith("   [CheckSum Failure!]"));
    EXPECT_EQ(scene().subtitle, "Batch 7");
    EXPECT_EQ(cell(0, window->channel_tree().alarm_column()), "Bad Checksum");
    EXPECT_FALSE(window->bar().action(Save).isEnabled());

    messages.expect("CHECKSUM ERROR, Data integrity reduced\n\nContinue?", Answer::Cancel);
    press(Export);
    // Cancelling has to stop the export before its menu appears.
    EXPECT_TRUE(shell.popups.empty());

    // The language is changed with the window open, so the question must take its text at the time
    // of the click.
    Software_Settings.language_offset = GERMAN;
    messages.expect("PRÜFSUMMENFEHLER, Datenintegrität eingeschränkt\n\nFortfahren?", Answer::Cancel);
    press(Export);
    EXPECT_TRUE(shell.popups.empty());
}

TEST_F(GraphTest, AnAlarmRowRestsThenLightsUp)
{
    add_temperatures({1, 20}).Graph_Info[0].AlarmOccured = true;
    messages.expect("CH1");
    show();
    auto& timer = *window->channel_tree().findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
    // Fires the timer by hand instead of waiting. The id is read on each call, as a QTimer acts
    // only on events with its current id and may get another when its interval changes.
    const auto tick = [&] {
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);
        return std::pair(timer.interval(), window->channel_tree().channel_row(0).background(0).color() == Qt::blue);
    };
    // An interval that neither phase uses, so the values checked below were set by the ticks: 2000
    // ms at rest, then 100 ms lit.
    timer.start(333);
    EXPECT_EQ(tick(), std::pair(2000, false));
    EXPECT_EQ(tick(), std::pair(100, true));
    EXPECT_EQ(tick(), std::pair(2000, false));
}

// Calls the load directly, because show() treats a refusal as a failed test. Three readings in
// channel 5 do not match the number of samples, and the whole load is given up rather than that
// channel.
TEST_F(GraphTest, MissingReadingsEndTheLoadWithAMessageAndNothingLeft)
{
    add_sample_logger(TYPE_VT9000);
    values(5).resize(3);
    messages.expect("channel 5");
    EXPECT_FALSE(show_multi_trace_graph());
    EXPECT_TRUE(Graph_Load_Failed);
    EXPECT_FALSE(Is_Form_Loaded("frmNewGraph"));
    EXPECT_TRUE(Device_Collection.empty());
}

TEST_F(GraphTest, TinyFlatAndEmptyGraphsSurviveEveryCommand)
{
    Software_Settings.lethality_enabled = Software_Settings.time_above_enabled = true;
    // The numbers are counts of readings, all of them 100. With -1 there is one reading, in a
    // channel that is not shown.
    for (const int readings : {0, 1, 2, 10, 24, -1}) {
        Logger& logger = add_temperatures(std::vector<float>(std::abs(readings), 100));
        logger.Graph_Info[0].ShowOnGraph = readings >= 0;
        logger.Graph_Info[0].Comment1 = "Door";
        // Readings from a file are not an unsaved download, so unload() has nothing to ask.
        shown_download().data_in_file = true;
        show();
        // Table comes twice to open and close it. The grab after each command forces a paint,
        // where an empty or flat range would do its harm.
        for (const GraphCommand command : {Measure, Points, Monochrome, AlarmLevels, Unzoom, Table, Table}) {
            press(command);
            move_to({400, 200});
            window->grab();
        }
        // Equal or missing readings still need an axis of some height, or values could not be
        // scaled to pixels.
        EXPECT_GT(scene().shown_values(0).size(), 0);
        if (readings >= 0) {
            press(Channel1);
            // Equal temperatures have that same temperature as their kinetic mean. Without
            // readings there is none.
            EXPECT_EQ(cell(0, ChannelTree::Mkt), readings == 0 ? "N/A" : "100.00");
        }
        ASSERT_TRUE(window->unload());
        clear_loggers();
    }
}

// Each case gives the readings, their scale, the most decimals allowed and the decimals expected.
// 0.125 would need three but is held to two, missing readings do not count, and an empty list
// needs none.
TEST_F(GraphTest, ChannelResolutionIsWhatTheReadingsNeedAsShownUpToTheRounding)
{
    const std::tuple<std::vector<float>, int, int, int> cases[] = {
        {{4.6F, 4.62F, 4.5F}, scale_humidity, 6, 2}, {{50, 80, -20}, scale_humidity, 6, 0},
        {{4.28629F}, scale_humidity, 6, 5},          {{121.11F, 20}, scale_humidity, 2, 2},
        {{0.125F, NAN}, scale_humidity, 2, 2},       {{}, scale_humidity, 6, 0},
        {{2, 25}, scale_temperature, 2, 0},          {{NAN, 5, 5, 4.25F, 4.25F, 5}, scale_humidity, 6, 2},
    };
    for (const auto& [readings, scale, most, expected] : cases)
        EXPECT_EQ(resolution_of(readings, scale, most), expected) << testing::PrintToString(readings);

    // Whole degrees Celsius are not whole degrees Fahrenheit.
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    // 25 °C is 77 °F, but 2 °C is 35.6 °F, so one decimal is needed.
    EXPECT_EQ(resolution_of(std::vector<float>{2, 25}, scale_temperature, 2), 1);
}

// The last of the four figures is the highest less the lowest reading. The readings are whole
// numbers, yet the four are written alike, with two decimals.
TEST_F(GraphTest, StatisticsOfARowHaveOneNumberOfDecimalsAndTheirRangeIsTheShownOne)
{
    add_temperatures({2, 25, 9, 4, 4});
    shown_download().data_in_file = true;
    show();
    const auto statistics = [&] {
        return QStringList{cell(0, ChannelTree::Maximum), cell(0, ChannelTree::Minimum), cell(0, ChannelTree::Mean),
                           cell(0, ChannelTree::Deviation)};
    };
    EXPECT_EQ(statistics(), (QStringList{"25.00", "2.00", "8.80", "23.00"}));
    ASSERT_TRUE(window->unload());
    clear_loggers();

    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    add_temperatures({2, 25, 9, 4, 4});
    shown_download().data_in_file = true;
    show();
    // The range is a difference, so it is scaled without the offset of 32: 23 degrees Celsius
    // become 41.40.
    EXPECT_EQ(statistics(), (QStringList{"77.00", "35.60", "47.84", "41.40"}));
    ASSERT_TRUE(window->unload());
    clear_loggers();

    // Halves go away from zero on the value shown, and the range follows the figures beside it.
    Software_Settings.temperature_scale = SCALE_CELSIUS;
    add_temperatures({21.875F, 17.125F, 3.705F + 15});
    shown_download().data_in_file = true;
    show();
    // 17.125 lies exactly between two figures and has to become 17.13, where rounding to even
    // would give 17.12. The mean is about 19.235, and 21.88 less 17.13 gives the range of 4.75.
    EXPECT_EQ(statistics(), (QStringList{"21.88", "17.13", "19.24", "4.75"}));
    ASSERT_TRUE(window->unload());
    clear_loggers();

    // The mean kinetic temperature is written as the others are.
    add_temperatures({4, 4, 4});
    shown_download().data_in_file = true;
    show();
    EXPECT_EQ(statistics(), (QStringList{"4.00", "4.00", "4.00", "0.00"}));
    EXPECT_EQ(cell(0, ChannelTree::Mkt), "4.00");
}

TEST_F(GraphTest, StatisticsFollowTheZoom)
{
    Software_Settings.lethality_enabled = true;
    Software_Settings.lethality_type = LETHALITY_A0;
    // The limit is written with a decimal comma and has to be read as 65.0.
    Write_Ini_String(Main_Ini_File(), "GRAPH_CALCULATIONS", "MINIMUM_DEGC", "65,0");
    add_sample_logger(TYPE_VT64TH, 8);
    values(1) = {20, 20, 20, 80, 80, 80, 80, 20};
    show();
    EXPECT_EQ(cell(0, ChannelTree::Mean), "50.00");
    // At 80 °C one second counts as one second of A0. Four readings a minute apart span three
    // minutes, hence 180. The readings of 20 °C lie below the limit and add nothing.
    EXPECT_EQ(cell(0, ChannelTree::LethalityValue), "180.0");
    EXPECT_EQ(cell(1, ChannelTree::Mkt), "N/A");

    // The zoom box runs from reading 3.5 to 5.5, two minutes that lie wholly at 80 °C, which gives
    // 120.
    drag(at(3.5, 85), at(5.5, 60));
    EXPECT_TRUE(window->GraphIsZoomed());
    EXPECT_EQ(cell(0, ChannelTree::Mkt), "80.00");
    EXPECT_EQ(cell(0, ChannelTree::LethalityValue), "120.0");
    EXPECT_EQ(cell(1, ChannelTree::Maximum), "N/A"); // Below the zoom.
    EXPECT_EQ(cell(2, ChannelTree::Maximum), "N/A"); // In another band.

    press(Unzoom);
    EXPECT_EQ(cell(0, ChannelTree::Deviation), "60.00");
    // Unzoom brings the humidity axis to 0 to 100, not back to the -10 to 110 it has after
    // loading.
    EXPECT_EQ(scene().shown_values(1), (ChartRange{0, 100}));
}

TEST_F(GraphTest, CursorsMeasureBetweenWhereTheyAreDropped)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    Software_Settings.lethality_enabled = Software_Settings.time_above_enabled = true;
    Software_Settings.time_above_degc = 121;
    add_temperatures({20, 121.11F, 121.11F, 121.11F, 121.11F, 121.11F, 20, 20});
    show();
    // Collects the column of the first channel from the cursor table: its name, the values at both
    // cursors, their difference and the two times.
    const auto column = [&] {
        QStringList texts;
        for (const auto& row : scene().table)
            texts << row.at(2).text;
        return texts;
    };

    press(Measure);
    // The cursors start on the first and last readings, both 68 °F. The five readings at 121.11 °C
    // between them span four minutes.
    EXPECT_EQ(column(), (QStringList{"CH1", "68.00", "68.00", "0.00", "4m 0s", "4m 0s [PASS]"}));
    // The limit of 121 °C is named in the unit shown: 121 × 1.8 + 32 = 249.8.
    EXPECT_EQ(scene().table[5][0].text, "Time >= 249.8°F");

    drag(at(7, 100), at(3.5, 100));
    // With the second cursor at 3.5, two whole steps above the limit remain, from reading 1 to 2
    // and from 2 to 3.
    EXPECT_EQ(column(), (QStringList{"CH1", "68.00", "250.00", "182.00", "2m 0s", "2m 0s [FAIL]"}));
    EXPECT_EQ(cell(0, ChannelTree::Cursor), "250.00") << "at the resolution of the readings";

    // Puts the first cursor beyond the second one at 3.5, so no time is left to measure.
    drag(at(0, 100), at(3.8, 100));
    EXPECT_EQ(column().mid(4), (QStringList{"n/a", "0m 0s [FAIL]"}));

    press(Measure);
    EXPECT_TRUE(scene().table.empty() && scene().cursors.empty());
}

TEST_F(GraphTest, ACursorValueHasTheDecimalsOfTheStatisticsBesideIt)
{
    // Half-degree readings, as a DS1921G takes them.
    add_temperatures({4.0F, 4.5F, 5.0F, 5.5F, 5.0F, 4.5F, 4.0F, 4.5F});
    show();
    EXPECT_EQ(cell(0, ChannelTree::Maximum), "5.50");
    move_to(at(3, 5));
    // Reading 3 is 5.5. The pointer is at height 5, but the value comes from the trace.
    EXPECT_EQ(cell(0, ChannelTree::Cursor), "5.50");
}

TEST_F(GraphTest, TheMeasuredDifferenceIsThatOfTheValuesShown)
{
    // In Fahrenheit the values at the cursors have more decimals than are shown.
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    add_temperatures({10.00222F, 12, 12, 12, 12, 12, 12, 15.55889F}); // 50.004 and 60.006 °F
    show();
    press(Measure);
    QStringList column;
    for (const auto& row : scene().table)
        column << row.at(2).text;
    // The exact difference is 10.002, which would be written 10.00 and contradict the figures
    // above it. Taken from the rounded values it is 60.01 less 50.00.
    EXPECT_EQ(column.mid(1, 3), (QStringList{"50.00", "60.01", "10.01"}));
}

TEST_F(GraphTest, MeasuringAZoomedGraphPutsTheCursorsInView)
{
    std::vector<float> readings(100);
    std::iota(readings.begin(), readings.end(), 0.0F);
    add_temperatures(readings);
    show();
    // Readings equal their index here, so the box from 40 to 60 has the trace running through it.
    // Cursors on the first and last readings of the logger would both lie out of sight.
    drag(at(40, 60), at(60, 30));
    ASSERT_TRUE(window->GraphIsZoomed());
    const ChartRange view = scene().zoom->dates;

    press(Measure);
    ASSERT_EQ(scene().cursors.size(), 2U);
    for (const ChartCursor& cursor : scene().cursors)
        EXPECT_TRUE(view.contains(cursor.date)) << cursor.date;
    EXPECT_LT(scene().cursors[0].date, scene().cursors[1].date);
}

// Hiding channels 2 to 4 leaves one trace, and the two levels appear with an axis that makes room
// for them. Bringing back the dew point, which shares that axis, takes them away again.
TEST_F(GraphTest, AlarmLevelsBelongToALoneTraceAndHidingTheLastBringsAllBack)
{
    Logger& logger = add_sample_logger(TYPE_VT64TH);
    show();
    EXPECT_FALSE(window->bar().action(AlarmLevels).isEnabled());
    for (const int channel : {2, 3, 4})
        press(channel_command(channel));
    EXPECT_EQ(caption(channel_command(2)), "Show CH2");
    EXPECT_EQ(scene().levels.size(), 2U);
    EXPECT_EQ(scene().shown_values(0), (ChartRange{-1, 11}));

    press(channel_command(3));
    EXPECT_TRUE(scene().levels.empty());
    EXPECT_LT(scene().shown_values(0).low, -8);

    press(channel_command(3));
    // Channel 1 is the last trace left. Hiding it would empty the graph, so the hidden flags of
    // all channels are cleared instead.
    press(Channel1);
    EXPECT_EQ(std::ranges::count(logger.Graph_Info, true, &Graph_Information::HIDE), 0);
    EXPECT_EQ(caption(Channel1), "Hide CH1");
}

TEST_F(GraphTest, AlarmLevelsShowAtLoadOnlyWhenCrossedOrPreferred)
{
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    shown_download().data_in_file = true;
    const auto levels_at_load = [&](float highest) {
        unload_form<frmNewGraph>();
        clear_loggers();
        add_temperatures({2, highest});
        show();
        return scene().levels.size();
    };
    EXPECT_EQ(levels_at_load(11), 2U);
    // The upper level of 10 °C, drawn as 50 °F.
    EXPECT_EQ(scene().levels[0].value, 50);
    EXPECT_EQ(levels_at_load(9), 0U);
    // Switching the levels on is remembered, so the next load shows them although 9 °C does not
    // reach the level.
    press(AlarmLevels);
    EXPECT_EQ(caption(AlarmLevels), "Hide Alarm Levels");
    EXPECT_EQ(levels_at_load(9), 2U);
}

TEST_F(GraphTest, LineThicknessCyclesAndIsRemembered)
{
    Write_Ini_String(Main_Ini_File(), "MULTI_GRAPH", "LINE_THICKNESS", "thick");
    add_sample_logger(TYPE_VT61T);
    show();
    QStringList stored;
    for (int i = 0; i <= 6; ++i, press(GraphCommand::LineThickness))
        stored << Read_Ini_String(Main_Ini_File(), "MULTI_GRAPH", "LINE_THICKNESS");
    // The first entry is read before any press, so the load has already replaced the unusable text
    // with 0. Six presses then lead once round the cycle.
    EXPECT_EQ(stored.join(' '), "0 9 5 10 6 11 0");
}

TEST_F(GraphTest, ADoubleClickOnAChannelRecoloursItsTrace)
{
    add_sample_logger(TYPE_VT64TH);
    show();
    shell.colour_choice = QColor(Qt::darkCyan);
    ChannelTree& tree = window->channel_tree();
    // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the
    // tree itself.
    const QPoint row = tree.visualItemRect(&tree.channel_row(2)).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, row);
    EXPECT_EQ(scene().traces[2].colour, QColor(Qt::darkCyan));
}

TEST_F(GraphTest, ManifestAndReaderLogOfEveryOneWireType)
{
    // The first text is padded to 32 characters so that the second begins a new line of the
    // manifest. The padding must not show in the message.
    add_sample_logger(TYPE_VT66T).UserManifestText = QString("Vaccines").leftJustified(32) + "Pallet 4";
    show();
    messages.expect("Vaccines\nPallet 4");
    press(Manifest);
    messages.expect(" 02)   03/01/2024 08:00:00,       Quality.");
    EXPECT_TRUE(window->bar().action(ReaderLog).isVisible());
    press(ReaderLog);
}

TEST_F(GraphTest, ThePrintedGraphHasItsLegendAndComments)
{
    add_sample_logger(TYPE_VT64TH).Graph_Info[0].Comment1 = "Door opened";
    Software_Settings.company_name = "Hull Pharma Ltd";
    show();
    const FilePrinter printer(sandbox.path("print.pdf"));
    press(StandardPrint);
    const QStringList pages = printer.pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("Channel 4") && pages[0].contains("Door opened")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].startsWith("Hull Pharma Ltd\n")) << "the heading, as the configuration says";
    EXPECT_EQ(caption(Legend), "Hide Legend");

    // The legend, at the foot of the graph, lies near the foot of the sheet: the graph fills the page.
    QProcess render;
    // Turns the page into a small image, 20 dots to the inch, which is fine enough to find where
    // the printing ends.
    render.start("pdftoppm", {"-r", "20", "-png", "-singlefile", sandbox.path("print.pdf"), sandbox.path("page")});
    ASSERT_TRUE(render.waitForFinished() && render.exitCode() == 0);
    const QImage page(sandbox.path("page.png"));
    // Rows count from the top, so the last row with a dark pixel is the lowest print on the sheet.
    int lowest_ink = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                lowest_ink = y;
        }
    }
    EXPECT_GT(lowest_ink, page.height() * 85 / 100) << lowest_ink << " of " << page.height();
}

TEST_F(GraphTest, AFreshOneWireDownloadLeavesItsPictureBesideTheReturnRecord)
{
    const Logger& logger = add_sample_logger(TYPE_VT62T);
    show();
    const QString record = Open_RMA_Record(logger.Serial_No, button_type_of(TYPE_VT62T));
    // A missing or unreadable picture loads as a null image of size 0 by 0, so this also checks
    // that the file exists.
    EXPECT_EQ(QImage(file_beside_record(record, "jpg")).size(), QSize(2000, 1000));
}

TEST_F(GraphTest, AnUnsavedDownloadIsOnlyDroppedOnNo)
{
    add_sample_logger(TYPE_VT61T);
    show();
    messages.expect("Save Graph now?", Answer::Cancel);
    // Cancel has to leave the window usable with its 60 samples. No lets it close without saving.
    EXPECT_FALSE(window->unload());
    EXPECT_EQ(window->sample_times().size(), 60U);
    messages.expect("Save Graph now?", Answer::No);
    EXPECT_TRUE(window->unload());
    EXPECT_FALSE(shown_download().annotations_allowed);
}

} // namespace
} // namespace zento::test
