/*
 * Opens the program's windows in each language under test and passes them to collect(), then looks
 * for English once at the end of each test. Windows that need data get it from simulated USB
 * loggers, sample downloads or a RampDecoder. There are three ways of opening: load_form() for a
 * window on its own, the menus for one that stays open, and dialogs.expect() for one that blocks
 * its caller.
 */
#include "tests/app/shell/languages_test.h"

#include "app/core/windows/graph_loading_window.h"
#include "app/core/windows/password_window.h"
#include "app/core/windows/scan_files_window.h"
#include "app/graph/windows/comment_windows.h"
#include "app/graph/windows/line_windows.h"
#include "app/issuing/windows/calendar_window.h"
#include "app/issuing/windows/issue_progress_window.h"
#include "app/issuing/windows/issue_window.h"
#include "app/issuing/windows/owner_manifest_window.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/windows/life_window.h"
#include "app/mk3/windows/mk3_issue_window.h"
#include "app/output/windows/archive_window.h"
#include "app/output/windows/custom_export_window.h"
#include "app/output/windows/return_request_window.h"
#include "app/output/windows/table_print.h"
#include "app/reading/windows/read_window.h"
#include "app/shell/windows/port_list_window.h"
#include "app/shell/windows/resources_window.h"
#include "app/tag_report/log_decoder.h"
#include "app/tag_report/windows/axis_window.h"
#include "app/tag_report/windows/info_window.h"
#include "app/tag_report/windows/preview_window.h"
#include "app/tag_report/windows/report_window.h"
#include "app/vt9000/windows/config/calculator_window.h"
#include "app/vt9000/windows/real_time_window.h"
#include "tests/support/shell/ramp_decoder.h"

#include <QTest>

namespace zento::test {
namespace {

TEST_P(Languages, TheUsbLoggersFromExplorerToGraphAndBrowser)
{
    clock.set_now(day_number(QDate::currentDate()));
    QObject devices;
    // The simulated loggers and LOGGER_TYPE are set up before start(), so they are in place when
    // the program comes up.
    sim::start_vt9000_loggers(devices);
    configure("MAIN_CONFIG", "LOGGER_TYPE", "18");
    ASSERT_TRUE(start());
    choose(MenuItem::mnuVT9000_MAP);
    auto* explorer = find_form<frmUSB_MAP>();
    collect(explorer);

    // The popup choice is queued before the right click that opens the popup; when the click
    // returns, the download is done and its graph is on show.
    choose_from_next_popup(MenuItem::mnuVT9000_Download);
    right_click_row(*explorer->USBListView, 0);
    collect(window.get());
    auto* graph = find_form<frmNewGraph>();
    collect(graph);
    // The graph is read again after each command, since the cursor labels and table cells of a
    // chart are texts too.
    for (const GraphCommand command : {GraphCommand::Measure, GraphCommand::Table}) {
        graph->bar().action(command).trigger();
        collect(graph);
    }

    // The message is awaited by its number, because its words differ with the language.
    messages.expect(resource_text(862));
    // Saved before it closes, so the close has nothing to ask and the open window has a download
    // to list.
    choose(MenuItem::mnuSave_Graph_File);
    choose(MenuItem::mnuClose_Tag_Graph);
    choose(MenuItem::mnuOpen_Tag_File);
    collect(find_form<frmOpen_tag_file>());
    expect_no_english();
}

TEST_P(Languages, TheConfigurationOfAUsbLogger)
{
    QObject devices;
    sim::start_vt9000_loggers(devices);
    configure("MAIN_CONFIG", "LOGGER_TYPE", "18");
    ASSERT_TRUE(start());
    choose(MenuItem::mnuVT9000_MAP);
    choose_from_next_popup(MenuItem::mnuVT9000_Config);
    right_click_row(*find_form<frmUSB_MAP>()->USBListView, 0);
    // This window does not block, so it can be looked up after the click has returned.
    collect(find_form<frmNew_Config>());
    expect_no_english();
}

TEST_P(Languages, TheRealTimeView)
{
    QObject devices;
    sim::start_vt9000_loggers(devices);
    configure("MAIN_CONFIG", "LOGGER_TYPE", "18");
    ASSERT_TRUE(start());
    choose(MenuItem::mnuVT9000_MAP);
    // The right click does not return while this view is open, so what to do with it has to be
    // queued beforehand.
    dialogs.expect<frmRealTime>([this](frmRealTime& view) {
        // Keeps the event loop running for 50 ms, which gives the view time to fill before it is
        // read.
        QTest::qWait(50);
        collect(&view);
    });
    choose_from_next_popup(MenuItem::mnuVT9000_RealTime);
    right_click_row(*find_form<frmUSB_MAP>()->USBListView, 1);
    expect_no_english();
}

TEST_P(Languages, TheGraphsOfOneWireLoggers)
{
    ASSERT_TRUE(start());
    add_sample_logger(TYPE_VT64TH);
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    collect(find_form<frmNewGraph>());
    // Marks the download as filed, so the close does not ask about saving, a question this test
    // has no answer queued for.
    shown_download().data_in_file = true;
    choose(MenuItem::mnuClose_Tag_Graph);

    add_sample_logger(TYPE_VT61T);
    add_sample_logger(TYPE_VT64TH);
    ASSERT_TRUE(window->show_graph(GraphWindow::Overlay));
    collect(find_form<frmOverlayGraph>());
    expect_no_english();
}

TEST_P(Languages, TheReportOfAnOlderTag)
{
    RampDecoder decoder;
    // The decoder is a local handed over by address, so it is taken out again with nullptr before
    // the test ends.
    set_log_decoder(&decoder);
    ASSERT_TRUE(start());
    for (const int type : {TYPE_VT411I, TYPE_VT451_V2}) {
        load_sample_tag(type, 100);
        ASSERT_TRUE(window->show_graph(GraphWindow::TagReport));
        collect(find_form<frmGraphRpt>());
        // Opened while the report is still on show. The close at the end of the pass then makes
        // way for the next type.
        choose(MenuItem::mnuGraph_Info);
        collect(find_form<frmGraph_Info>());
        shown_download().data_in_file = true;
        choose(MenuItem::mnuClose_Tag_Graph);
    }
    set_log_decoder(nullptr);
    expect_no_english();
}

TEST_P(Languages, TheIssueWindows)
{
    ASSERT_TRUE(start());
    for (const int type : {TYPE_VT64TH, TYPE_VT411I, TYPE_VT451_V2, TYPE_VT61T}) {
        auto* issue = load_form<frmIssue_Tag>();
        // Built by hand instead of being read from a reader, so each type can fill the window
        // without a device. Fields not set here keep their defaults.
        LoggerOnReader logger;
        logger.mission.logger_type = type;
        logger.mission.sample_seconds = 120;
        logger.model = Get_Model_Name(type);
        logger.calibration.Checksum_Good = true;
        issue->fill(logger);
        collect(issue);
        // Unloaded before the next pass, so each type starts with a fresh window.
        issue->unload();
    }
    auto* mk3 = load_form<frmIssueVT45xMk3Tag>(VT45xMk3TagClass{});
    collect(mk3);
    mk3->unload();
    expect_no_english();
}

TEST_P(Languages, TheDialogs)
{
    ASSERT_TRUE(start());
    VT45xMk3TagClass tag;
    QPicture page;
    // The list is evaluated in full before the first pass, so all these windows are loaded
    // together and then read and unloaded one by one. tag and page are declared outside the loop
    // so that they outlive the windows they were given to.
    for (Form* form : std::initializer_list<Form*>{
             load_form<frmCalander>(sample_issue_time, TYPE_VT61T), load_form<frmIssue_Summary>("-"),
             load_form<frmTable_Print>(), load_form<frmPrint_Preview>(page),
             load_form<frmCustom_Export>(QSize(640, 480)),
             load_form<frmSoftware_Password>(frmSoftware_Password::SetPassword), load_form<frmRead_Tag>(),
             load_form<frmVT451T_Life>(tag, false), load_form<frmOwner_Manifest>(64),
             load_form<frmYaxis_Change>(ChartRange{0, 10}, "°C"), load_form<frmScan_Files>(),
             load_form<frmNewGraphLoading>(), load_form<frmIssue_Progress>(),
             load_form<frmEngCalc>(vt9000::CURRENT_4_20mA, vt9000::ValueRange{0, 100})}) {
        collect(form);
        form->unload();
    }
    expect_no_english();
}

TEST_P(Languages, TheCommentAndLineWindows)
{
    ASSERT_TRUE(start());
    add_sample_logger(TYPE_VT64TH);
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    // Takes a Form&, so one handler serves all four dialog types.
    const auto collect_dialog = [this](Form& dialog) { collect(&dialog); };
    // Each handler is queued directly before the action that opens its dialog, because trigger()
    // returns only when the dialog has closed.
    dialogs.expect<frmGraphComments>(collect_dialog);
    window->action(MenuItem::mnuCommentSettings).trigger();
    dialogs.expect<frmEditComment>(collect_dialog);
    window->action(MenuItem::mnuEditComment).trigger();
    dialogs.expect<frmGraphHorzLine>(collect_dialog);
    window->action(MenuItem::mnuAddHorzLine).trigger();
    dialogs.expect<frmEditHorzLine>(collect_dialog);
    window->action(MenuItem::mnuEditHorzLine).trigger();
    shown_download().data_in_file = true;
    expect_no_english();
}

TEST_P(Languages, TheSmallerWindows)
{
    ASSERT_TRUE(start());
    // As with the dialogs above, all three are loaded before the first is read.
    for (Form* form : std::initializer_list<Form*>{load_form<frmResources>(), load_form<frmPortList>(),
                                                   load_form<frmBasicArchive>()}) {
        collect(form);
        form->unload();
    }
    expect_no_english();
}

} // namespace
} // namespace zento::test
