#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/core/windows/store_progress.h"
#include "app/store/windows/annotations_command.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_record_window.h"
#include "app/store/windows/save_command.h"
#include "platform/database_check.h"
#include "tests/app/store/store_test.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/modal_script.h"

#include <QApplication>
#include <QPushButton>

namespace zento::test {
namespace {

using namespace std::chrono_literals;

constexpr int type = TYPE_VT61T;

/// Lets a tenth of a second pass at each look, as it does while work waits on the checking process.
class WaitingClock : public VirtualClock {
public:
    Duration elapsed() const override { return VirtualClock::elapsed() + looks_++ * Duration(100ms); }

private:
    mutable int looks_ = 0;
};

/// Store work whose check of a file does not end, until the user cancels it in the progress window.
class CancelledWork : public StoreTest {
protected:
    ~CancelledWork() override { DatabaseChecker::set_program({}); }

    /// From now on the checking process never answers.
    void hang_checks()
    {
        const QString script = sandbox.path("hangs");
        write_file(script, "#!/bin/sh\nexec sleep 600\n");
        QFile(script).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        DatabaseChecker::set_program(script);
        modal.expect<frmStoreProgress>([](frmStoreProgress& window) {
            // Nothing else can be started while it shows.
            EXPECT_TRUE(db_busy);
            EXPECT_EQ(QApplication::activeModalWidget(), &window);
            window.cmdCancel->click();
        });
    }

    /// A new download on show, saved as the save command does; returns the path of its file.
    QString save_new_download(int readings)
    {
        shown_download().forget();
        clear_loggers();
        add_sample_logger(type, readings);
        messages.expect("Data Saved");
        EXPECT_TRUE(Save_Tag_File_Command(shown_download()));
        return shown_download().opened_file_path;
    }

    FakeShell shell;
    WaitingClock waiting_clock;
    ModalScript modal;
};

TEST_F(CancelledWork, ACancelledSaveLeavesTheFileAsItWasAndTheDownloadUnsaved)
{
    const QString path = save_new_download(30);
    const QByteArray before = read_file(path);

    shown_download().forget();
    clear_loggers();
    add_sample_logger(type, 60);
    hang_checks();
    messages.expect("Saving was cancelled. The logger file " + QFileInfo(path).fileName() +
                    " is as it was, and the download is not saved.");
    EXPECT_FALSE(Save_Tag_File_Command(shown_download()));
    EXPECT_FALSE(shown_download().data_saved);
    EXPECT_TRUE(read_file(path) == before);
    EXPECT_EQ(files_in("").size(), 1);
    EXPECT_TRUE(files_in("Bad Files").isEmpty());

    // The checking process that was ended gives way to a new one.
    DatabaseChecker::set_program({});
    messages.expect("Data Saved");
    EXPECT_TRUE(Save_Tag_File_Command(shown_download()));
}

TEST_F(CancelledWork, CancelledCommentsLeaveTheFileAsItWas)
{
    const QString path = save_new_download(30);
    const QByteArray before = read_file(path);
    hang_checks();
    shown_download().graph_title = "Changed";
    messages.expect("Saving was cancelled. The logger file " + QFileInfo(path).fileName() + " is as it was");
    EXPECT_FALSE(Save_Annotations_Command(shown_download()));
    EXPECT_TRUE(read_file(path) == before);
}

TEST_F(CancelledWork, ACancelledOpeningSaysSoAndOpensNothing)
{
    const QString path = save(sample_download(type, 30, sample_issue_time));
    hang_checks();
    messages.expect(resource_text(1854));
    EXPECT_EQ(open(path), nullptr);
    EXPECT_TRUE(files_in("Bad Files").isEmpty());
}

TEST_F(CancelledWork, ACancelledListingSaysSoAndNamesNoFileAsAProblem)
{
    save(sample_download(type, 30, sample_issue_time - 10));
    save(sample_download(TYPE_VT64TH, 30, sample_issue_time - 10));
    clear_loggers();
    hang_checks();
    messages.expect("The search was cancelled.");
    waiting_clock.set_now(day_number(QDate::currentDate()));
    Software_Settings.default_file_period = 1200;
    auto* window = show_form<frmOpen_tag_file>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->findChild<DownloadGrid*>()->model()->rowCount(), 0);
    EXPECT_EQ(files_in("").size(), 2);
    EXPECT_TRUE(files_in("Bad Files").isEmpty());
    window->unload();
}

} // namespace
} // namespace zento::test
