/*
 * Tests the window that lays several loggers over one another: the grid that lists them, the
 * values read out under the pointer, the time shifts and the printed report. Each logger keeps the
 * dates it was loaded with, and a shift is held beside them, so a drawn date is the sum of the
 * two. Grid rows follow the order in which loggers were added, while traces are numbered by axis,
 * so tests go from channel to trace through SubSet.
 */
#include "app/core/ini_values.h"
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/graph/windows/device_grid.h"
#include "app/graph/windows/overlay_window.h"
#include "app/graph/windows/time_shift_frame.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/tag_logger.h"
#include "app/output/report_pdf.h"
#include "platform/chart.h"
#include "platform/desktop.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QButtonGroup>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <cmath>

namespace zento::test {
namespace {

// Dates are counted in days, so an hour is a fraction of 1.
constexpr double hour = 1.0 / 24;
constexpr double minute = hour / 60;
// The order matters: the values serve as button ids in the time shift frame.
enum Unit { Seconds, Minutes, Hours, Days, Weeks, Years };

class Overlay : public SandboxTest {
protected:
    /// A one-channel logger whose first reading is at its start.
    static TagLogger& add_temperatures(const std::vector<float>& values, DayNumber start, double step = minute)
    {
        auto& logger = *add_sample_logger(TYPE_VT62T, int(values.size()), start).as<TagLogger>();
        // With no delay the start is also the date of the first reading, which keeps the logged
        // start and the reading dates in step.
        logger.Log_Params.Start_Time_Stamp = start;
        logger.Log_Params.Delayed_Start_Secs = 0;
        // Uses the last entry, as tests add several loggers one after another. Values and dates
        // are overwritten in place, so the sample logger is made with the same number of readings.
        Device_Readings.back().channel_values[0] = values;
        for (std::size_t i = 0; i < values.size(); ++i)
            Device_Readings.back().reading_dates[i] = start + double(i) * step;
        return logger;
    }

    void show()
    {
        ASSERT_TRUE(show_overlay_graph());
        window = find_form<frmOverlayGraph>();
        QCoreApplication::processEvents();
    }

    const ChartScene& scene() const { return window->chart().scene(); }
    TimeShiftFrame& frame() const { return window->time_shift(); }
    QModelIndex cell(int row, int column) const { return window->device_grid().model()->index(row, column); }
    QString text(int row, int column) const { return cell(row, column).data().toString(); }
    void press(GraphCommand command) const { window->bar().action(command).trigger(); }
    // The date at which the first reading is drawn, including the shift. The loaded dates
    // themselves stay as they were.
    DayNumber first_date(int trace) const
    {
        return scene().traces[trace].dates->front() + scene().traces[trace].date_shift;
    }

    void click(int row, int column) const
    {
        DeviceGrid& grid = window->device_grid();
        // A cell outside the viewport would put the click outside it too, so it is scrolled into
        // view first.
        grid.scrollTo(cell(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell(row, column)).center());
    }

    // The unit has to be chosen before the count, since the count is applied in the unit that is
    // chosen at that moment.
    void shift(Unit unit, int count) const
    {
        frame().OptShiftBy->button(unit)->click();
        frame().scrShiftTime->setValue(count);
    }

    QString read_out(int row, DayNumber date) const
    {
        // Raises the chart's own signal with an exact date, which avoids the rounding to pixels of
        // a real mouse move. The row's first channel then holds the value at that date.
        emit window->chart().pointer_moved(date);
        return text(row, DeviceGrid::Channel1);
    }

    QString print_report() const
    {
        QString shown;
        // Catches the path of the report instead of opening it. Returning true tells the caller
        // that the file was opened.
        const UrlOpener before = set_url_opener([&](const QUrl& url) {
            shown = url.toLocalFile();
            return true;
        });
        press(GraphCommand::EnhancedPrint);
        // Has to happen before returning, because the opener above refers to a local variable. The
        // path stays empty if no report was opened.
        set_url_opener(before);
        return shown;
    }

    NoLoggersInMemory no_loggers;
    ScriptedMessages messages;
    FakeShell shell;
    frmOverlayGraph* window = nullptr;
};

TEST(TimeOffsets, SplitIntoWholeUnitsOfOneSign)
{
    // The counts run from seconds up to years, with a year of 365 days. 400.5 days are one year, 5
    // weeks and 12 hours. A negative time has no positive part: 1.5 minutes back are -1 minute and
    // -30 seconds.
    const std::pair<double, TimeOffset> cases[] = {{11, {0, 0, 0, 4, 1, 0}},
                                                   {400.5, {0, 0, 12, 0, 5, 1}},
                                                   {-(365 + 2 * hour + 1.5 * minute), {-30, -1, -2, 0, 0, -1}}};
    for (const auto& [days, counts] : cases) {
        EXPECT_EQ(TimeOffset::split(seconds_between(0, days)), counts) << days;
        EXPECT_EQ(counts.seconds(), seconds_between(0, days));
    }
}

TEST_F(Overlay, ListsLoggersOfAllFamiliesAndNumbersTracesByAxis)
{
    auto& delayed = add_sample_logger(TYPE_VT64TH, 100).as<TagLogger>()->Log_Params;
    delayed.Delayed_Start_Secs = seconds_per_hour;
    const Logger& vt9000 = add_sample_logger(TYPE_VT9000, 60);
    add_sample_logger(TYPE_VT451_MK3, 0);
    show();

    EXPECT_EQ(window->device_grid().model()->columnCount(), 15);
    // The file begins with the first reading, so the delay of an hour is added to the logged
    // start.
    EXPECT_EQ(text(0, DeviceGrid::FileStart), Format_Local_Date(delayed.Start_Time_Stamp + hour, true));
    EXPECT_EQ(text(1, DeviceGrid::GraphStart), Format_Local_Date(vt9000.log_summary().started, true));
    // A logger without readings is listed as well, but has nothing to read out.
    EXPECT_EQ(read_out(2, sample_issue_time), "");
    EXPECT_TRUE(std::ranges::is_sorted(scene().traces, {}, &ChartTrace::axis));
    const ChartTrace& humidity = scene().traces.at(vt9000.Graph_Info[1].SubSet);
    // The label names the logger by its place in the list and then the channel.
    EXPECT_EQ(humidity.label, "#2-CH2");
    EXPECT_EQ(humidity.values->size(), 60U);
    EXPECT_EQ(cell(1, DeviceGrid::Channel1 + 1).data(Qt::BackgroundRole).value<QColor>(), humidity.colour);
    EXPECT_TRUE(Device_Readings.front().reading_dates.empty());

    // As in the single graph, the humidity axis has some margin after loading, and Unzoom sets it
    // to 0 to 100.
    EXPECT_EQ(scene().axes[humidity.axis].fixed_range, (ChartRange{-10, 110}));
    press(GraphCommand::Unzoom);
    EXPECT_EQ(scene().axes[humidity.axis].fixed_range, (ChartRange{0, 100}));

    press(GraphCommand::LineThickness);
    EXPECT_EQ(Read_Ini_String(Main_Ini_File(), "OVERLAY_GRAPH", "LINE_THICKNESS"), "9");
    window->unload();
    EXPECT_EQ(shell.menu_states, QStringList({"frmOverlayGraph opening", "frmOverlayGraph closing"}));
}

// Two loggers put different quantities on the first axis. The fixed range of humidity ends at 110
// and would cut off the counts of up to 1000, so it must not apply here.
TEST_F(Overlay, ASharedAxisNamesEachQuantityAndCutsNoneOff)
{
    add_temperatures({40, 50}, sample_issue_time).Graph_Info[0].GraphScale = scale_humidity;
    add_temperatures({900, 1000}, sample_issue_time).Graph_Info[0].GraphScale = scale_counts;
    add_temperatures({1, 2}, sample_issue_time).Graph_Info[0].YaxisIndex = 0;
    show();

    EXPECT_EQ(scene().axes[0].title, "Humidity (%RH) / Counts");
    EXPECT_TRUE(scene().shown_values(0).contains(1000));
    EXPECT_EQ(read_out(2, sample_issue_time), "1") << "a channel without an axis reads its own values";
}

TEST_F(Overlay, ReadsOutOnEachLoggersOwnDatesInAnyYear)
{
    const DayNumber start = day_number({2031, 5, 1});
    const DayNumber long_ago = day_number({1999, 5, 1});
    add_temperatures({20, 24, 30, NAN, 0}, start);
    add_temperatures({1, 2, 3}, long_ago, hour);
    show();

    // Outside its own record a logger shows no reading, not its first or last one.
    const std::pair<double, const char*> cases[] = {{-5, ""},  {0, "20"},  {0.75, "23"}, {1.25, "24"},
                                                    {2, "30"}, {3, "N/A"}, {4, "0"},     {99, ""}};
    for (const auto& [reading, value] : cases)
        EXPECT_EQ(read_out(0, start + reading * minute), value) << reading;
    // Read at this logger's own date in 1999, far from the other one's.
    EXPECT_EQ(read_out(1, long_ago + hour), "2");

    window->unload();
    clear_loggers();
    Software_Settings.temperature_scale = 1;
    add_temperatures({20}, start);
    add_temperatures({20}, start).Graph_Info[0].GraphScale = scale_ohms;
    show();
    // The temperature of 20 is converted to 68, but the same number in ohms is left as it is.
    EXPECT_EQ(read_out(0, start), "68");
    EXPECT_EQ(read_out(1, start), "20");
}

// The second logger was started three days before its oldest reading. A shift has to move the
// dates of the readings and must not draw them from the logged start.
TEST_F(Overlay, ShiftsARolledOverLogFromItsLoadedDatesAndBack)
{
    const DayNumber oldest = sample_issue_time + 3;
    add_temperatures({1, 2}, sample_issue_time);
    add_temperatures({5, 6, 7}, oldest).Log_Params.Start_Time_Stamp = sample_issue_time;
    show();
    EXPECT_FALSE(frame().isVisible());

    click(1, DeviceGrid::GraphStart);
    EXPECT_EQ(frame().scrShiftTime->maximum(), 59);
    shift(Hours, 2);
    shift(Seconds, -90);
    // Shifts made in different units add up: two hours forward and 90 seconds back.
    const double offset = 2 * hour - 1.5 * minute;
    // The tolerance is in days and comes to less than a millisecond.
    EXPECT_NEAR(first_date(1), oldest + offset, 1e-8);
    EXPECT_EQ(first_date(0), sample_issue_time);
    EXPECT_EQ(read_out(1, oldest + offset + minute), "6");
    // The grid shows the logged start with the shift, not the date of the oldest reading, and
    // marks it in red.
    EXPECT_EQ(text(1, DeviceGrid::GraphStart), Format_Local_Date(sample_issue_time + offset, true));
    EXPECT_EQ(cell(1, DeviceGrid::GraphStart).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(scene().table.at(0).at(0).text, "Time offset applied");

    frame().cmdReset->click();
    // Compared exactly, as the reset has to clear the shift and leave no rounding remainder.
    EXPECT_EQ(first_date(1), oldest);
    EXPECT_FALSE(cell(1, DeviceGrid::GraphStart).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(scene().table.empty());
    EXPECT_FALSE(frame().isVisible());

    // A closed shift belongs to no logger any more.
    messages.expect("Invalid device");
    frame().scrShiftTime->setValue(3);
    EXPECT_EQ(first_date(1), oldest);
}

// The first logger sets the common start, including the two minutes it was shifted by. The others
// begin three hours before it and 20 years and seven minutes after it.
TEST_F(Overlay, AlignsEarlierAndLaterLoggersAndKeepsThatThroughFurtherEdits)
{
    for (const double start : {0.0, -3 * hour, 20 * 365 + 7 * minute})
        add_temperatures({1, 2}, sample_issue_time + start);
    show();
    click(0, DeviceGrid::GraphStart);
    shift(Minutes, 2);

    press(GraphCommand::SyncTraces);
    EXPECT_FALSE(frame().isVisible());
    for (int trace = 0; trace < 3; ++trace)
        EXPECT_NEAR(first_date(trace), sample_issue_time + 2 * minute, 1e-8) << trace;

    click(2, DeviceGrid::GraphStart);
    // To meet the first one, the third logger goes back 20 years of 365 days and five minutes:
    // seven less the two of the shift. The scroll bar shows the minutes of that offset.
    EXPECT_EQ(frame().scrShiftTime->value(), -5);
    // Choosing another unit must not change the offset by itself. The day set next is added to
    // what the alignment gave.
    frame().OptShiftBy->button(Years)->click();
    shift(Days, 1);
    EXPECT_NEAR(first_date(2), sample_issue_time + 2 * minute + 1, 1e-8);
}

TEST_F(Overlay, ChangesColoursAndTitlesAndOffersOnlyPictures)
{
    add_sample_logger(TYPE_VT9000);
    add_temperatures({1, 2}, sample_issue_time);
    shown_download().checksum_failed = true;
    show();

    shell.colour_choice = Qt::green;
    // The second logger has one channel, so its second channel column is empty and a click there
    // must not recolour a trace.
    click(1, DeviceGrid::Channel1 + 1);
    EXPECT_EQ(std::ranges::count(scene().traces, QColor(Qt::green), &ChartTrace::colour), 0);
    click(1, DeviceGrid::Channel1);
    EXPECT_EQ(scene().traces.at(Device_Collection[1]->Graph_Info[0].SubSet).colour, Qt::green);

    const auto choose = [&](MenuItem item, const std::optional<QString>& answer) {
        shell.popup_choice = item;
        messages.expect_input("title", answer);
        QTest::mouseClick(&window->chart(), Qt::RightButton);
    };
    // A cancelled title keeps the standard one.
    choose(MenuItem::mnuOverLay_Graph_Title, std::nullopt);
    choose(MenuItem::mnuOverlay_Graph_Sub_title, " Cold room ");
    EXPECT_EQ(scene().title, "Overlay Graph   [CheckSum Failure!]");
    EXPECT_EQ(scene().subtitle, "Cold room");
    choose(MenuItem::mnuOverLay_Graph_Title, "Batch 7");
    // The checksum mark is added to whatever title is typed, so a new title cannot remove it.
    EXPECT_EQ(scene().title, "Batch 7   [CheckSum Failure!]");

    // Starts as true, so the check below fails if the export item is not triggered at all.
    bool table_offered = true;
    const QAction& table = shell.action(MenuItem::mnuMulti_ExportCSV);
    shell.popup_choice = MenuItem::mnuMulti_ExportJPG;
    // Looks at the item while the menu is in use, since the window hides it for that time and
    // shows it again afterwards.
    QObject::connect(&shell.action(*shell.popup_choice), &QAction::triggered,
                     [&] { table_offered = table.isVisible(); });
    press(GraphCommand::Export);
    EXPECT_FALSE(table_offered);
    EXPECT_TRUE(table.isVisible());
}

TEST_F(Overlay, ALoggerWithMissingReadingsIsReportedAndLeavesNothingLoaded)
{
    add_sample_logger(TYPE_VT62T);
    add_sample_logger(TYPE_VT9000);
    // One reading short in a single channel of the second logger is enough to refuse the load.
    Device_Readings.back().channel_values[1].pop_back();

    messages.expect("Readings of channel 2");
    EXPECT_FALSE(show_overlay_graph());
    EXPECT_FALSE(Is_Form_Loaded("frmOverlayGraph"));
    EXPECT_TRUE(Device_Collection.empty());
    EXPECT_EQ(Device_Readings.size(), 1U);
}

TEST_F(Overlay, TheReportOf32FullLoggersKeepsItsLegendAboveTheSignatures)
{
    for (int device = 0; device < 32; ++device) {
        Logger& logger = add_sample_logger(TYPE_VT9000, 5, sample_issue_time + device * hour);
        for (int channel = 0; channel < max_channels; ++channel) {
            logger.Graph_Info[channel].ShowOnGraph = true;
            // Channels switched on here need as many values as the logger has dates, or the load
            // would be refused.
            Device_Readings.back().channel_values[channel].resize(5);
        }
    }
    shown_download().checksum_failed = true;
    show();
    // 32 loggers with 9 channels each.
    EXPECT_EQ(scene().traces.size(), 288U);
    EXPECT_FALSE(pdf_pages(print_report()).join(' ').contains("Time offset applied"));

    press(GraphCommand::SyncTraces);
    const QString path = print_report();
    const QStringList pages = pdf_pages(path);
    ASSERT_EQ(pages.size(), 1);
    // The loggers start an hour apart, so aligning them shifts 31 and leaves the first alone. They
    // now share its start, and the star marks the shifted ones.
    EXPECT_EQ(pages[0].count(text(0, DeviceGrid::GraphStart) + " *"), 31);
    for (const char* expected : {"#32-CH9", "* Time offset applied", "[CheckSum Failure!]"})
        EXPECT_TRUE(pages[0].contains(expected)) << expected;

    QProcess words;
    // Lists every word of the page with its position, measured from the top in points.
    words.start("pdftotext", {"-bbox", path, "-"});
    ASSERT_TRUE(words.waitForFinished());
    double note_bottom = 0;
    // Finds the last word of the note. Points are turned into tenths of a millimetre by 254 / 72,
    // and the greatest value is the lowest place on the page.
    for (const auto& match : QRegularExpression(R"x(yMax="([0-9.]+)">applied<)x").globalMatch(words.readAll()))
        note_bottom = std::max(note_bottom, match.captured(1).toDouble() * 254 / 72);
    // The note has to end within the centimetre above the signature boxes. If it was not found,
    // the value is still 0 and this check fails.
    EXPECT_GT(note_bottom, signature_boxes_top - 100);
    EXPECT_LT(note_bottom, signature_boxes_top);
}

} // namespace
} // namespace zento::test
