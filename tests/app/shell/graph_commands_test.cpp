/*
 * Drives the graph window through the main window's menus and its own bar, then reads back what
 * the chart, the tag file and the messages hold. Several cases follow one path: save, change a
 * comment, line or subtitle, close, clear the loggers, open the file again and look at the chart.
 * Replies to messages, inputs and popups are queued before the command that raises them, because
 * the command runs to its end before the next line of the test. A file fault hook set by a test
 * has to be taken off again.
 */
#include "app/core/settings.h"
#include "app/graph/comments.h"
#include "app/graph/level_lines.h"
#include "app/graph/windows/graph_window.h"
#include "app/loggers/shown_download.h"
#include "app/store/windows/open_command.h"
#include "controls/colour_picker/palette_window.h"
#include "controls/colour_picker/tintra.h"
#include "platform/chart.h"
#include "platform/files.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/shell/main_window_test.h"

#include <QAction>
#include <QTest>

#include <cerrno>

namespace zento::test {
namespace {

class GraphCommandsTest : public MainWindowTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on an open
    // multi-trace graph of a download not yet saved.
    void SetUp() override
    {
        ASSERT_TRUE(start());
        Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
        add_sample_logger(TYPE_VT9000);
        ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    }

    // Looks the window up at each call. Closing the graph unloads the form, so a reference kept
    // across a close would point at a window that is gone.
    static frmNewGraph& graph() { return *find_form<frmNewGraph>(); }
    static QAction& save_item() { return graph().bar().action(GraphCommand::Save); }

    // Fails the rename with ENOSPC, as a full disk would, and lets other operations go on by
    // returning 0. The hook stays until another call to set_file_fault_hook replaces it.
    static void fill_the_disk()
    {
        set_file_fault_hook(
            [](FileOperation operation, const QString&) { return operation == FileOperation::Rename ? ENOSPC : 0; });
    }
};

TEST_F(GraphCommandsTest, CommentsAndLinesSurviveSaveAndReopen)
{
    messages.expect("Data Saved");
    save_item().trigger();
    EXPECT_EQ(save_item().text(), "Save Changes");

    // The bar in the text has to come back unchanged from the file. The heights 41 and 50 differ
    // so that the point and the label place cannot be mixed up when they are read back.
    Comment comment(*shown_logger(), 1);
    comment.write("Door | open", false);
    comment.point_at({sample_issue_time + 0.01, 41});
    comment.place_label({sample_issue_time + 0.02, 50});
    // The line goes in under number 2 with none under 1, and the reopened chart must still show
    // exactly one level.
    HorizontalLine(*shown_logger(), 2).show({77, "Limit", 255, true});
    messages.expect("Changes saved.");
    save_item().trigger();
    EXPECT_EQ(messages.shown.back().closes_after, messages.shown.front().closes_after) << "as long as the first save";

    // Closing the graph and clearing the loggers leaves the file as the source of what is checked
    // below. The path in shown_download() outlives both steps.
    choose(MenuItem::mnuClose_Tag_Graph);
    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(shown_download().opened_file_path, 1));
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));

    const ChartScene& scene = graph().chart().scene();
    ASSERT_EQ(scene.notes.size(), 1U);
    EXPECT_EQ(scene.notes[0].text, "Door | open");
    EXPECT_EQ(scene.notes[0].point.y(), 41);
    EXPECT_EQ(scene.notes[0].label_place->y(), 50);
    ASSERT_EQ(scene.levels.size(), 1U);
    EXPECT_EQ(scene.levels[0].label, "Limit [77] ");
    EXPECT_TRUE(save_item().isEnabled());
}

TEST_F(GraphCommandsTest, TheFileMenuSavesWhatTheBarSavesForAStoredDownload)
{
    messages.expect("Data Saved");
    choose(MenuItem::mnuSave_Graph_File);
    // This action belongs to the main window and stays valid while graph windows come and go,
    // unlike the item that save_item() fetches.
    const QAction& save = window->action(MenuItem::mnuSave_Graph_File);
    EXPECT_TRUE(save_item().isEnabled() && save.isEnabled()) << "both offer to save changes";
    choose(MenuItem::mnuClose_Tag_Graph);
    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(shown_download().opened_file_path, 1));
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));

    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(save.isEnabled(), save_item().isEnabled());
    ASSERT_TRUE(save.isEnabled());
    // Three steps make one change: the answer to the input box is queued, then the popup item to
    // pick, and only then is the chart's popup requested.
    messages.expect_input("Sub Title", "Audit");
    choose_from_next_popup(MenuItem::mnuGraphSubTitle);
    emit graph().chart().menu_requested({});
    messages.expect("Changes saved.");
    choose(MenuItem::mnuSave_Graph_File);
    choose(MenuItem::mnuClose_Tag_Graph); // nothing left to ask about
    EXPECT_FALSE(Is_Form_Loaded("frmNewGraph"));
}

TEST_F(GraphCommandsTest, ChangedCommentsOfAStoredDownloadAreOfferedWhenItCloses)
{
    messages.expect("Data Saved");
    save_item().trigger();
    const QString path = shown_download().opened_file_path;
    choose(MenuItem::mnuClose_Tag_Graph);

    // The path was copied before the close, so each reopen reads the same file into an emptied
    // logger list.
    const auto reopen = [&] {
        clear_loggers();
        ASSERT_TRUE(Open_Tag_File(path, 1));
        ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    };
    reopen();
    choose(MenuItem::mnuClose_Tag_Graph); // nothing changed, nothing asked
    EXPECT_FALSE(Is_Form_Loaded("frmNewGraph"));

    reopen();
    messages.expect_input("Sub Title", "Audit");
    choose_from_next_popup(MenuItem::mnuGraphSubTitle);
    emit graph().chart().menu_requested({});
    // Cancel must keep both the window and the unsaved change, which is why the same question is
    // expected again at the next close. Yes then saves first and closes after.
    messages.expect("have changed since they were saved", Answer::Cancel);
    choose(MenuItem::mnuClose_Tag_Graph);
    ASSERT_TRUE(Is_Form_Loaded("frmNewGraph"));

    messages.expect("have changed since they were saved", Answer::Yes);
    messages.expect("Changes saved.");
    choose(MenuItem::mnuClose_Tag_Graph);
    EXPECT_FALSE(Is_Form_Loaded("frmNewGraph"));

    reopen();
    EXPECT_EQ(graph().chart().scene().subtitle, "Audit");
    choose(MenuItem::mnuClose_Tag_Graph);
}

TEST_F(GraphCommandsTest, ASecondDownloadOfTheMissionKeepsTheCommentsOnShowAndInTheFile)
{
    Comment(*shown_logger(), 1).write("Door open", false);
    messages.expect("Data Saved");
    save_item().trigger();
    messages.expect_input("Sub Title", "Audit");
    choose_from_next_popup(MenuItem::mnuGraphSubTitle);
    emit graph().chart().menu_requested({});
    messages.expect("Changes saved.");
    save_item().trigger();
    choose(MenuItem::mnuClose_Tag_Graph);

    // The logger read again: the same mission, twenty readings later.
    shown_download().forget();
    clear_loggers();
    SampleDownload later = sample_download(TYPE_VT9000, 80);
    // Dates and values are cut by the same 20 to stay in step by position. Of 80 readings 60
    // remain, and the 20 cut ones can come only from the saved file.
    later.readings.reading_dates.erase(later.readings.reading_dates.begin(), later.readings.reading_dates.begin() + 20);
    // A channel without data is an empty vector, and stepping 20 past the start of one would be
    // undefined.
    for (std::vector<float>& values : later.readings.channel_values) {
        if (!values.empty())
            values.erase(values.begin(), values.begin() + 20);
    }
    add_logger(std::move(later.logger), std::move(later.readings));
    // Marks the download as not yet stored, so the graph opens as for a fresh reading and shows
    // nothing of the stored comment until it is saved.
    shown_download().data_in_file = shown_download().data_saved = false;
    ASSERT_TRUE(window->show_graph(GraphWindow::MultiTrace));
    EXPECT_TRUE(graph().chart().scene().notes.empty());
    EXPECT_EQ(graph().chart().scene().subtitle, "Location: Cold room 2");

    // Saving joins the two downloads: 20 earlier readings from the file and the 60 just read make
    // the 80 found at the end. The comment and subtitle return to the chart on show without a
    // reopen.
    messages.expect("20 earlier reading");
    save_item().trigger();
    ASSERT_EQ(graph().chart().scene().notes.size(), 1U);
    EXPECT_EQ(graph().chart().scene().notes[0].text, "Door open");
    EXPECT_EQ(graph().chart().scene().subtitle, "Audit");
    choose(MenuItem::mnuClose_Tag_Graph);

    clear_loggers();
    ASSERT_TRUE(Open_Tag_File(shown_download().opened_file_path, 1));
    EXPECT_EQ(Device_Readings[0].reading_dates.size(), 80U);
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment1, "Door open");
    EXPECT_EQ(shown_download().graph_title, "Audit");
}

TEST_F(GraphCommandsTest, AFailedSaveNeverLooksDoneAndKeepsTheDownload)
{
    fill_the_disk();
    messages.expect("Save Graph now?", Answer::Yes);
    messages.expect("No space left");
    messages.expect("Error adding data");
    choose(MenuItem::mnuClose_Tag_Graph);
    // The window stays although the user asked to close it, and the item still reads "Save", not
    // "Save Changes", because no first save has succeeded.
    ASSERT_TRUE(Is_Form_Loaded("frmNewGraph"));
    EXPECT_EQ(save_item().text(), "Save");

    set_file_fault_hook({});
    messages.expect("Data Saved");
    save_item().trigger();
    // The download is stored by now, and a failure in saving changes ends in another message than
    // a failed first save.
    fill_the_disk();
    messages.expect("No space left");
    messages.expect("Save error");
    save_item().trigger();

    // The comments are stored, and then the lines are not.
    int replaced = 0;
    // Counts the renames onto the tag file alone, as ++ is reached only when tag_file is true. The
    // first gives 1 > 1, which is false, and goes through; the second gives 2 > 1 and fails with
    // ENOSPC. A count of 2 afterwards proves that both were tried.
    set_file_fault_hook([&](FileOperation operation, const QString& path) {
        const bool tag_file = operation == FileOperation::Rename && path == shown_download().opened_file_path;
        return tag_file && ++replaced > 1 ? ENOSPC : 0;
    });
    messages.expect("No space left");
    messages.expect("Save error");
    save_item().trigger();
    EXPECT_EQ(replaced, 2);
    // The hook refers to the local variable replaced, so it must go before the test returns.
    set_file_fault_hook({});
}

TEST_F(GraphCommandsTest, ACancelledPaletteGivesThePresetAndWhiteIsRefused)
{
    using colour_picker::frmTintraette;
    // Show_Colour_Picker does not return until the palette is closed, so the user's part is put on
    // a zero timer first and runs inside the palette's event loop. Called afterwards, it would
    // find no open palette.
    const auto pick = [this](const std::function<void(frmTintraette&)>& user) {
        QTimer::singleShot(0, [&] { user(*window->hosted<colour_picker::Tintra>().findChild<frmTintraette*>()); });
        return window->Show_Colour_Picker(Qt::red, {});
    };
    EXPECT_EQ(pick([](frmTintraette& palette) { palette.reject(); }), QColor(Qt::red));

    messages.expect("White trace color");
    // A refused colour gives back nothing, unlike the cancel above, which gives the preset.
    EXPECT_FALSE(pick([](frmTintraette& palette) {
        QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.cell_rect(frmTintraette::first_grid_cell).center());
    }));
    EXPECT_EQ(Software_Settings.trace_colour, 0x0000FF);
}

TEST_F(GraphCommandsTest, TheUnitCannotBeChangedUnderTheGraph)
{
    // Fetched by name each time, because the configuration window is unloaded and opened again
    // between the two checks.
    const auto graph_options = [] { return find_form("frmConfig")->findChild<QWidget*>("TreeView1"); };
    messages.expect("Data Saved");
    save_item().trigger();
    choose(MenuItem::mnuConfig);
    EXPECT_FALSE(graph_options()->isEnabled());

    unload_form("frmConfig");
    choose(MenuItem::mnuClose_Tag_Graph);
    choose(MenuItem::mnuConfig);
    EXPECT_TRUE(graph_options()->isEnabled());
}

} // namespace
} // namespace zento::test
