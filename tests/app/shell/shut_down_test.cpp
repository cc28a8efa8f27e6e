/*
 * Closes the main window from different states and checks that nothing stays behind: no loaded
 * form, no logger in the collection and no open reader port. The fixture connects a simulated Mk3
 * reader, a 1-Wire adapter and USB loggers before the program starts, so the tests differ only in
 * the reader type they store. A test starts with a type, opens a window or adds a logger, and then
 * ends through the shared check.
 */
#include "app/core/settings.h"
#include "app/reading/reader_port.h"
#include "app/vt9000/windows/explorer_window.h"
#include "platform/ports.h"
#include "sim/mk3_reader.h"
#include "sim/onewire/ds1921.h"
#include "sim/onewire/ds9097u.h"
#include "sim/vt9000/demo_loggers.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/right_click.h"
#include "tests/support/shell/main_window_test.h"

#include <QDir>

namespace zento::test {
namespace {

using enum MenuItem;

class ShutDown : public MainWindowTest {
protected:
    // The ports given to the simulators, 3 and 4, have to match the SERIAL_PORT and PORT values
    // stored below.
    ShutDown()
    {
        assign_com_port(3, reader.port());
        assign_com_port(4, adapter.port());
        adapter.attach<sim::Ds1921>();
        sim::start_vt9000_loggers(usb_loggers);
        configure("MAIN_CONFIG", "SERIAL_PORT", "3");
        configure("ONEWIRE", "ADAPTER", "5");
        configure("ONEWIRE", "PORT", "4");
    }

    void start_with(LOGGER_TYPE_CODE reader_type)
    {
        configure("MAIN_CONFIG", "LOGGER_TYPE", QString::number(reader_type));
        ASSERT_TRUE(start());
    }

    // close() answers false when the window refuses to close, so the first check tells a refusal
    // from something left behind.
    void expect_clean_end()
    {
        EXPECT_TRUE(window->close());
        EXPECT_TRUE(loaded_forms().isEmpty());
        EXPECT_TRUE(Device_Collection.empty());
        EXPECT_FALSE(Is_Reader_Port_Open());
    }

    sim::Mk3Reader reader;
    sim::Ds9097u adapter;
    QObject usb_loggers;
};

TEST_F(ShutDown, TakesEveryWindowWithIt)
{
    const auto chosen = [this](MenuItem item) { return [this, item] { choose(item); }; };
    const auto overlay = [this] {
        add_sample_logger(TYPE_VT61T);
        add_sample_logger(TYPE_VT64TH);
        window->show_graph(GraphWindow::Overlay);
    };
    // The state has to be set before the read, which then leads to frmTag_Info.
    const auto waiting_tag = [this] {
        reader.tag.state = sim::Mk3Tag::Waiting;
        choose(mnuRead_Tag);
    };
    // Each row has the window to expect, the reader type to start with and the action that opens
    // the window.
    const std::tuple<const char*, LOGGER_TYPE_CODE, std::function<void()>> cases[] = {
        {"frmSplash", TYPE_VT451_MK3, chosen(mnuAbout)},
        {"frmOpen_tag_file", TYPE_VT451_MK3, chosen(mnuOpen_Tag_File)},
        {"frmConfig", TYPE_VT451_MK3, chosen(mnuConfig)},
        {"frmIssueVT45xMk3Tag", TYPE_VT451_MK3, chosen(mnuIssue_Tag)},
        {"frmTag_Info", TYPE_VT451_MK3, waiting_tag},
        {"frmIssue_Tag", TYPE_VT61T, chosen(mnuIssue_Tag)},
        {"frmUSB_MAP", TYPE_VT9000, chosen(mnuVT9000_MAP)},
        {"frmOverlayGraph", TYPE_VT9000, overlay},
    };
    // The program is started anew for each row within one test, so every case after the first also
    // depends on a complete end of the one before.
    for (const auto& [name, reader_type, open] : cases) {
        SCOPED_TRACE(name);
        start_with(reader_type);
        open();
        ASSERT_TRUE(Is_Form_Loaded(name));
        expect_clean_end();
    }
}

TEST_F(ShutDown, StopsWhenTheUserWantsToGoOnConfiguringALogger)
{
    start_with(TYPE_VT9000);
    choose(mnuVT9000_MAP);
    choose_from_next_popup(mnuVT9000_Config);
    right_click_row(*find_form<frmUSB_MAP>()->USBListView, 0);

    messages.expect("without issuing", Answer::No);
    EXPECT_FALSE(window->close());
    // A refused close has to leave the window and the logger being configured as they were.
    EXPECT_TRUE(Is_Form_Loaded("frmNew_Config") && shown_logger());
    messages.expect("without issuing", Answer::Yes);
    expect_clean_end();
}

TEST_F(ShutDown, SavesADownloadOnTheWayOut)
{
    start_with(TYPE_VT9000);
    add_sample_logger(TYPE_VT9000);
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));

    // Cancel stops the close and keeps the download unsaved, so the same question comes again at
    // the next attempt.
    messages.expect("Save Graph now?", Answer::Cancel);
    EXPECT_FALSE(window->close());
    messages.expect("Save Graph now?", Answer::Yes);
    messages.expect("Data Saved");
    expect_clean_end();
    EXPECT_EQ(QDir(Software_Settings.logger_file_folder).entryList({"*.SDB"}).size(), 1);
}

} // namespace
} // namespace zento::test
