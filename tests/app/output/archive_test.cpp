/*
 * Tests the window that moves old logger files into the Archive folder, using real files in a
 * sandbox and a fixed clock. Files are made with a chosen date and set read-only, then the window
 * is worked through its own buttons. The tests check the message, the count left in the list and
 * the contents of both folders, also when a file operation fails.
 */
#include "app/core/settings.h"
#include "app/output/windows/archive_window.h"
#include "platform/files.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>

namespace zento::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Archive : public SandboxTest {
protected:
    Archive() { make_folder(folder); }

    // The file's content is its own name, so a renamed copy can still be traced to its source.
    void add_file(const QString& name, const QDateTime& modified = QDate(2020, 1, 1).startOfDay())
    {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
        // Written out before the date is set, since a later write on closing would change the
        // modification time again.
        file.flush();
        file.setFileTime(modified, QFile::FileModificationTime);
        set_read_only(file.fileName(), true);
    }

    void archive_old_files()
    {
        shell.dialogs.expect<frmBasicArchive>([this](frmBasicArchive& window) {
            // Runs while show_modal() blocks, so it has to close the window itself. The count is
            // the number after " = " in the label.
            window.cmdArchive->click();
            listed_afterwards = window.lblNoFileinLoggerFiles->text().section(" = ", 1).toInt();
            window.cmdClose->click();
        });
        frmBasicArchive().show_modal();
    }

    QStringList files_in(const QString& subfolder = {}) const
    {
        // Hidden files are listed too, so a temporary file left behind would be noticed.
        return QDir(folder + '/' + subfolder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    bool is_read_only(const QString& name) const
    {
        return !QFile::permissions(folder + '/' + name).testFlag(QFile::WriteOwner);
    }

    FakeShell shell;
    ScriptedMessages messages;
    // Stays -1 if the window never came up.
    int listed_afterwards = -1;
    const QString folder = Software_Settings.logger_file_folder;
};

TEST_F(Archive, MovesTheFilesUpToAndIncludingTheCutOffDay)
{
    // Today is 15 June 2026 on the test's clock, and 90 days earlier is 17 March. A file from
    // 23:59 that day goes, and one from midnight after it stays. Notes.txt is old enough but no
    // logger file.
    const QDate cut_off = QDate(2026, 6, 15).addDays(-90);
    add_file("N.sdb", QDateTime(cut_off, QTime(23, 59)));
    add_file("New.SDB", cut_off.addDays(1).startOfDay());
    add_file("Notes.txt");

    messages.expect("Operation Complete");
    archive_old_files();
    EXPECT_EQ(messages.shown.back().icon, Icon::Information);
    EXPECT_TRUE(messages.shown.back().text.endsWith("Files archived: 1"));
    EXPECT_EQ(listed_afterwards, 1) << "the list shows what is left";

    EXPECT_THAT(files_in(), ElementsAre("New.SDB", "Notes.txt"));
    const QString copy = "Archive/BACK__N__15062026_100000.SDB";
    EXPECT_EQ(read_file(folder + '/' + copy), "N.sdb");
    EXPECT_TRUE(is_read_only(copy));
}

TEST_F(Archive, NoFaultLosesAFileOrLooksLikeSuccess)
{
    add_file("A.SDB");
    using enum FileOperation;
    // Remove comes last because its failure leaves a copy in the archive, which would upset the
    // count of any later round.
    for (const FileOperation failing : {Read, Create, Write, Sync, Remove}) {
        add_file("B.SDB");
        set_file_fault_hook([failing](FileOperation operation, const QString& path) {
            return operation == failing &&
                           QFileInfo(path).fileName().contains(QRegularExpression("^(\\.zento-)?(BACK__)?A[._]"))
                       ? ENOSPC
                       : 0;
        });
        messages.expect("A.SDB: ");
        archive_old_files();
        set_file_fault_hook({});
        EXPECT_EQ(messages.shown.back().icon, Icon::Warning);
        EXPECT_EQ(listed_afterwards, 1);

        EXPECT_THAT(files_in(), ElementsAre("A.SDB"));
        EXPECT_TRUE(is_read_only("A.SDB"));
        EXPECT_EQ(files_in("Archive").filter("__A__").size(), failing == Remove ? 1 : 0);
        // Copies carry the time to the second, so the next B.SDB needs a later one for a name of
        // its own.
        clock.advance(1s);
    }
}

TEST_F(Archive, OneCopyNeverReplacesAnother)
{
    // Both names lead to the same copy name, so the second must be refused and stay where it is.
    // This needs a file system that tells upper from lower case.
    add_file("N.SDB");
    add_file("N.sdb");
    messages.expect("could not be archived");
    archive_old_files();
    EXPECT_EQ(files_in().size(), 1);
    EXPECT_EQ(files_in("Archive").size(), 1);
}

TEST_F(Archive, WithoutItsFolderNothingMoves)
{
    add_file("N.SDB");
    // A plain file of that name keeps the folder from being made.
    write_file(folder + "/Archive", "a file in the way");
    messages.expect("Error creating path = ");
    archive_old_files();
    EXPECT_THAT(files_in(), ElementsAre("Archive", "N.SDB"));
}

TEST_F(Archive, TheRuleAndTheDateChooseTheFiles)
{
    add_file("Old.SDB");
    add_file("New.SDB", QDate(2026, 6, 1).startOfDay());
    frmBasicArchive window;
    const auto checked = [&] { return window.lblFilesSelectedCount->text().section(" = ", 1).toInt(); };
    const auto enter_date = [&](const QString& text) {
        window.txtModifiedData->setText(text);
        QTest::keyClick(window.txtModifiedData, Qt::Key_Return);
    };

    enter_date("15/06/2026");
    EXPECT_EQ(checked(), 2);
    window.show();
    // The first text is a real date one day ahead of the clock, the second no date at all.
    for (const auto& [text, message] : {std::pair("16/06/2026", "future"), {"soon", "not a valid date"}}) {
        messages.expect(message);
        enter_date(text);
        EXPECT_EQ(window.txtModifiedData->text(), text) << "what the user typed stays";
        EXPECT_EQ(window.txtModifiedData->selectedText(), text);
        EXPECT_EQ(checked(), 0) << "nothing goes by a date that is not one";

        // Leaving the box says nothing, so no box takes the keys meant for the next field.
        window.optArchive[frmBasicArchive::AllFiles]->setFocus();
        QTest::keyClick(window.optArchive[frmBasicArchive::AllFiles], Qt::Key_Space);
        EXPECT_EQ(checked(), 2);
        // Back to the date rule, so that the next text is judged by it.
        window.optArchive[frmBasicArchive::NotModifiedSince]->click();
    }
    // Old.SDB is from 2020 and New.SDB from 1 June, one day too late.
    enter_date("31/05/2026");
    EXPECT_EQ(checked(), 1);
    window.optArchive[frmBasicArchive::AllFiles]->click();
    EXPECT_EQ(checked(), 2);
    window.optArchive[frmBasicArchive::NoFiles]->click();
    EXPECT_FALSE(window.cmdArchive->isEnabled());
    EXPECT_THAT(files_in("Archive"), IsEmpty());
}

} // namespace
} // namespace zento::test
