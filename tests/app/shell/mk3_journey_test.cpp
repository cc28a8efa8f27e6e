/*
 * Drives the main window through the whole life of a simulated Mk3 tag: it is issued, left to log
 * for two simulated days, read, saved while its graph closes, and opened again from the file. The
 * journey runs once for each stored reader type, against the same simulated reader on port 3.
 * Answers to messages and dialogs are queued before the click or menu choice that raises them,
 * because those run inside it.
 */
#include "app/core/settings.h"
#include "app/graph/windows/graph_window.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/device_collection.h"
#include "app/store/windows/open_command.h"
#include "platform/ports.h"
#include "sim/mk3_reader.h"
#include "tests/support/shell/main_window_test.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

namespace zento::test {
namespace {

class Mk3Journey : public MainWindowTest, public testing::WithParamInterface<const char*> {};

// As stored for a VT451 Mk3 tag, and as the configuration stores the inductive reader.
INSTANTIATE_TEST_SUITE_P(ReaderTypes, Mk3Journey, testing::Values("21", "1"));

TEST_P(Mk3Journey, TagIsIssuedReadAndSaved)
{
    sim::Mk3Reader reader;
    assign_com_port(3, reader.port());
    configure("MAIN_CONFIG", "LOGGER_TYPE", GetParam());
    configure("MAIN_CONFIG", "SERIAL_PORT", "3");
    ASSERT_TRUE(start());

    choose(MenuItem::mnuIssue_Tag);
    ASSERT_EQ(loaded_forms().size(), 1);
    Form* issue_window = find_form("frmIssueVT45xMk3Tag");
    ASSERT_TRUE(issue_window);
    EXPECT_FALSE(is_available(MenuItem::mnuRead_Tag));
    auto* rates = issue_window->findChild<QComboBox*>("cmbSample_Rate");
    // Looked up by its data, the seconds, so neither the item's text nor its position matters.
    rates->setCurrentIndex(rates->findData(seconds_per_hour));
    dialogs.expect<frmIssue_Summary>([](frmIssue_Summary& summary) { summary.accept(); });
    messages.expect("owner manifest", Answer::No);
    messages.expect("issued");
    issue_window->findChild<QPushButton*>("cmdIssue_Tag")->click();

    // 48 hours at one reading an hour give the 48 readings expected below, so the two numbers have
    // to change together.
    clock.advance(48h);
    choose(MenuItem::mnuRead_Tag);
    ASSERT_TRUE(Is_Form_Loaded("frmNewGraph"));
    EXPECT_EQ(shown_logger()->log_summary().readings, 48);
    // Held by value, so it can still be compared after the graph has closed and the loggers are
    // cleared.
    const std::vector<float> downloaded = find_form<frmNewGraph>()->subset_values(0);
    ASSERT_EQ(downloaded.size(), 48U);

    messages.expect("Save Graph now?", Answer::Yes);
    messages.expect("Data Saved");
    choose(MenuItem::mnuClose_Tag_Graph);
    const QFileInfoList files = QDir(Software_Settings.logger_file_folder).entryInfoList({"*.SDB"});
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(is_available(MenuItem::mnuRead_Tag));

    // The tag's readings, which have two decimals, open from the file exactly as they were downloaded.
    clear_loggers();
    // With the loggers cleared first, entry 0 can only be the record from the file.
    ASSERT_TRUE(Open_Tag_File(files[0].filePath(), 1));
    EXPECT_EQ(Device_Readings[0].channel_values[0], downloaded);
}

} // namespace
} // namespace zento::test
