/*
 * Takes two simulated loggers along the user's whole path in the main window: download from the
 * explorer, save, close, and open again from the file browser. What the graph shows is captured in
 * a Shown after the download and again after the reopening, and comparing the two brings out
 * anything that saving or reading lost. The steps depend on each other, so ASSERTs guard the forms
 * and rows that later steps use, while EXPECTs let the road go on.
 */
#include "app/graph/windows/graph_window.h"
#include "app/loggers/device_collection.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_record_window.h"
#include "app/vt9000/windows/explorer_window.h"
#include "sim/vt9000/demo_loggers.h"
#include "tests/support/right_click.h"
#include "tests/support/shell/main_window_test.h"

#include <QPushButton>

namespace zento::test {
namespace {

/// What the graph shows of a download.
struct Shown {
    QString serial;
    std::vector<qint64> seconds;
    std::vector<std::vector<float>> traces;
    std::vector<float> alarm_levels;
};

// Without a graph the result is empty, so a download that never reached the graph fails at the
// serial number instead of at a null pointer. The readings come from the form and the channel list
// from the logger, so both must belong to the same download.
Shown shown_graph()
{
    const auto* graph = find_form<frmNewGraph>();
    if (!graph)
        return {};
    Shown shown{.serial = shown_logger()->Serial_No};
    for (const DayNumber date : graph->sample_times())
        shown.seconds.push_back(seconds_between(epoch_2000, date));
    // Hidden channels are left out of both lists, which keeps traces and alarm_levels in step:
    // index i means the same channel in each.
    for (const Graph_Information& channel : shown_logger()->Graph_Info) {
        if (!channel.ShowOnGraph)
            continue;
        shown.traces.push_back(graph->subset_values(channel.SubSet));
        shown.alarm_levels.push_back(channel.AlarmHi);
    }
    return shown;
}

struct DemoLogger {
    const char* name;
    int row;
    const char* serial;
    std::size_t readings;
    std::size_t channels;
    bool alarm;
};

void PrintTo(const DemoLogger& logger, std::ostream* stream)
{
    *stream << logger.name;
}

class Vt9000Road : public MainWindowTest, public testing::WithParamInterface<DemoLogger> {};

INSTANTIATE_TEST_SUITE_P(, Vt9000Road,
                         testing::Values(DemoLogger{"Steriliser", 0, "QM220452", 840, 4, false},
                                         DemoLogger{"ColdRoom", 1, "QM240117", 2016, 3, true}),
                         testing::PrintToStringParamName());

TEST_P(Vt9000Road, ADownloadIsGraphedSavedAndOpenedAgainUnchanged)
{
    const DemoLogger& logger = GetParam();
    // The browser also filters by the dates of the files, which come from the real clock.
    clock.set_now(day_number(QDate::currentDate()));
    QObject devices;
    sim::start_vt9000_loggers(devices);
    configure("MAIN_CONFIG", "LOGGER_TYPE", "18");
    ASSERT_TRUE(start());

    choose(MenuItem::mnuVT9000_MAP);
    auto* explorer = find_form<frmUSB_MAP>();
    ASSERT_TRUE(explorer);
    ASSERT_EQ(explorer->USBListView->topLevelItemCount(), 2);
    if (logger.alarm)
        messages.expect("An alarm occurred");
    // The answer to the popup is set up before the right click that opens it, just as the alarm
    // message is expected before the download that raises it.
    choose_from_next_popup(MenuItem::mnuVT9000_Download);
    right_click_row(*explorer->USBListView, logger.row);

    const Shown downloaded = shown_graph();
    ASSERT_EQ(downloaded.serial, logger.serial);
    EXPECT_EQ(downloaded.seconds.size(), logger.readings);
    EXPECT_EQ(downloaded.traces.size(), logger.channels);
    EXPECT_EQ(loaded_forms().size(), 1) << "the explorer and the loading window have gone";

    messages.expect("Data Saved");
    choose(MenuItem::mnuSave_Graph_File);
    EXPECT_TRUE(is_available(MenuItem::mnuSave_Graph_File)) << "for the changes, as the graph's own Save";
    choose(MenuItem::mnuClose_Tag_Graph);
    EXPECT_TRUE(is_available(MenuItem::mnuVT9000_MAP));

    choose(MenuItem::mnuOpen_Tag_File);
    auto* browser = find_form<frmOpen_tag_file>();
    ASSERT_TRUE(browser);
    ASSERT_EQ(browser->file_list().rowCount(), 1);
    browser->findChild<DownloadGrid*>()->downloads().toggle_mark(0);
    if (logger.alarm)
        messages.expect("An alarm occurred");
    browser->findChild<QPushButton*>("cmdOpenFiles")->click();

    const Shown opened = shown_graph();
    EXPECT_EQ(opened.serial, downloaded.serial);
    EXPECT_EQ(opened.seconds, downloaded.seconds);
    EXPECT_EQ(opened.traces, downloaded.traces);
    EXPECT_EQ(opened.alarm_levels, downloaded.alarm_levels);
}

} // namespace
} // namespace zento::test
