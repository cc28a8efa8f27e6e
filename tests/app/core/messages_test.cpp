/*
 * Checks messages and the log from both sides: scripted messages record what the program would
 * show, and the real Qt dialogs are opened and answered by a timer. With the script in place, the
 * texts and answers are laid down before the call that asks for them. The log tests read the file
 * back from disk, to see that lines reach it even after it was moved, replaced or removed.
 */
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/dialog_prompter.h"
#include "app/core/windows/log_commands.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace zento::test {
namespace {

// The scripted messages and the fake shell live as long as one test, so no expected text or answer
// carries over to the next.
class Messages : public SandboxTest {
protected:
    ScriptedMessages messages;
    FakeShell shell;
};

TEST_F(Messages, FillInTitlesTimesAndTexts)
{
    messages.expect("Saved");
    messages.expect("No reply - 57");
    Show_Timed_Message_Box("Saved", Buttons::Ok, Icon::Information, 31);
    // The failure does not leave run_guarded: it becomes a message with its number behind the text
    // and its source as the title, and the result is false.
    EXPECT_FALSE(run_guarded([] { throw Failure(57, "Reader", "No reply"); }));
    show_status_panel(" ", 3s);

    EXPECT_EQ(messages.shown[0].closes_after, 5s);
    EXPECT_EQ(messages.shown[0].title, "Zento");
    EXPECT_EQ(messages.shown[1].title, "Reader");
    EXPECT_EQ(messages.panels, QStringList{"Error"});

    messages.expect("Battery low");
    messages.expect("Disk full", Answer::Cancel);
    Show_Message_Box_With_Icon("Battery low");
    EXPECT_EQ(Show_Message_Box_With_Shell_Icon("Disk full", Buttons::OkCancel, "Store", "drive-harddisk"),
              Answer::Cancel);
    EXPECT_EQ(messages.shown[2].icon, Icon::Battery);
    EXPECT_EQ(messages.shown[2].title, "Zento");
    EXPECT_EQ(messages.shown[3].theme_icon, "drive-harddisk");
    EXPECT_EQ(messages.shown[3].title, "Store");
}

TEST_F(Messages, TheRealBoxGivesItsButtonOrClosesItself)
{
    // The timer must be set before show is called, since show returns only after the box has
    // closed; the box's own event loop then runs it.
    QTimer::singleShot(0, [] {
        QAbstractButton* button =
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Retry);
        EXPECT_EQ(button->text(), "Begin");
        button->click();
    });
    EXPECT_EQ(dialog_prompter().show({.buttons = Buttons::AbortRetryIgnore, .closes_after = 30s}), Answer::Retry);
    // Nobody answers here, so the box closes itself after a second and reports None instead of a
    // button.
    EXPECT_EQ(dialog_prompter().show({.text = "Saved", .closes_after = 1s}), Answer::None);

    dialog_prompter().show_panel("No tag", 3s);
    EXPECT_FALSE(Is_Form_Loaded("frmMessagePanel"));
}

TEST_F(Messages, TheRealFileDialogSaysCancelAndLookInInTheProgramsWords)
{
    Software_Settings.language_offset = PORTUGUESE;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->labelText(QFileDialog::Reject), "Cancelar");
        EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), "Procurar em:");
        // Rejecting the dialog ends the wait in ask_path, which then returns no path.
        dialog->reject();
    });
    EXPECT_FALSE(dialog_prompter().ask_path({.title = "Export", .start_path = sandbox.path("a.csv")}));
    // The language is put back by hand, as Software_Settings is shared by the whole program.
    Software_Settings.language_offset = ENGLISH;
}

TEST_F(Messages, ClearingTheLogAsksFirst)
{
    Append_Log_Line("Earlier");
    messages.expect("Delete current data in log file?", Answer::No);
    clear_log();
    EXPECT_TRUE(read_file(log_file_path()).endsWith(" ***    Earlier\r\n"));

    messages.expect("Delete current data in log file?", Answer::Yes);
    clear_log();
    // The pattern has to match the whole file, so it also proves that the earlier line is gone.
    // Its 19 characters are a date of ten, a space and a time of eight.
    EXPECT_THAT(read_file(log_file_path()).toStdString(),
                testing::MatchesRegex("[0-9/: ]{19} \\*{3}    Log File Created\r\n"));
}

TEST_F(Messages, EveryLineReachesTheFileThatTheLogPathNames)
{
    const auto last_line = [] {
        // Each line ends in a line feed, so the last piece of the split is empty and the last line
        // is the one before it. A file without a line feed gives an empty text.
        const QList<QByteArray> lines = read_file(log_file_path()).split('\n');
        return lines.size() < 2 ? std::string() : lines[lines.size() - 2].toStdString();
    };
    Append_Log_Line("Kept");
    // A file handle kept open would follow the renamed file, and the next line would land in the
    // .old one.
    const QString moved = log_file_path() + ".old";
    ASSERT_TRUE(QFile::rename(log_file_path(), moved));
    Append_Log_Line("After the move");
    EXPECT_THAT(last_line(), testing::EndsWith("After the move\r"));
    EXPECT_FALSE(read_file(moved).contains("After the move"));

    write_file(log_file_path(), "Replaced\r\n");
    Append_Log_Line("After the copy");
    EXPECT_TRUE(read_file(log_file_path()).startsWith("Replaced\r\n"));
    EXPECT_THAT(last_line(), testing::EndsWith("After the copy\r"));

    remove_file(log_file_path());
    Append_Log_Line("After the removal");
    EXPECT_THAT(last_line(), testing::EndsWith("After the removal\r"));
}

} // namespace
} // namespace zento::test
