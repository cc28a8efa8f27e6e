/*
 * Takes two saved downloads through the open window into one overlay graph. The setup saves a
 * VT9000 and a VT61T download, opens the file list and clicks both rows to mark them. The test
 * then opens the marked files together, counts the traces, exports a picture and closes the graph,
 * after which files can be opened again.
 */
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/graph/windows/overlay_window.h"
#include "app/store/multi_file.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_record_window.h"
#include "platform/chart.h"
#include "platform/folders.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/shell/main_window_test.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace zento::test {
namespace {

class OverlayRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The files are written now, so the list's range has to reach the real present.
        clock.set_now(day_number(QDate::currentDate()));
        ASSERT_TRUE(start());
        Software_Settings.default_file_period = 1200;
        save(TYPE_VT9000, sample_issue_time + 1);
        save(TYPE_VT61T, sample_issue_time);

        choose(MenuItem::ButtonOpen);
        auto* grid = find_form<frmOpen_tag_file>()->findChild<DownloadGrid*>();
        // Item views take mouse events on their viewport, so the click goes there, to the centre
        // of each row's first cell.
        for (const int row : {0, 1})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, 0)).center());
    }

    void save(int type, DayNumber issued)
    {
        const SampleDownload download = sample_download(type, 60, issued);
        ASSERT_TRUE(Save_Multi_dB_File(shown_download(), *download.logger, download.readings).done());
    }

    static void open_marked() { find_form<frmOpen_tag_file>()->findChild<QPushButton*>("cmdOpenFiles")->click(); }

    NoLoggersInMemory no_loggers;
};

TEST_F(OverlayRoad, MarkedDownloadsOpenTogetherExportAndClose)
{
    open_marked();
    auto* overlay = find_form<frmOverlayGraph>();
    ASSERT_TRUE(overlay);
    // Both downloads share one scene, so this is the sum of the traces of the two loggers.
    EXPECT_EQ(overlay->chart().scene().traces.size(), 6U);
    EXPECT_FALSE(is_available(MenuItem::mnuSave_Graph_File));

    const QString picture = program_folder() + "/overlay.jpg";
    // The popup choice and the path are queued first, because trigger() does not return until the
    // export has asked for both.
    choose_from_next_popup(MenuItem::mnuMulti_ExportJPG);
    messages.expect_path(picture);
    overlay->bar().action(GraphCommand::Export).trigger();
    EXPECT_EQ(QImage(picture).size(), QSize(1250, 1000));

    choose(MenuItem::mnuClose_Tag_Graph);
    EXPECT_FALSE(Is_Form_Loaded("frmOverlayGraph"));
    EXPECT_TRUE(is_available(MenuItem::ButtonOpen));
}

} // namespace
} // namespace zento::test
