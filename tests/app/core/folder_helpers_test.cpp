/*
 * Checks the folder, disk and small text helpers against real files below the sandbox. Failures
 * are produced in two ways: by real obstacles, such as a plain file where a folder is needed, and
 * by a fault hook that hands an errno value to the file layer. The free-space test needs a changed
 * root, so it works in a forked child and gets the answer back through a pipe.
 */
#include "app/core/folder_helpers.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using FolderHelpers = SandboxTest;

TEST_F(FolderHelpers, MakeDirsSaysWhatHappened)
{
    using enum MakeDirsResult;
    write_file(sandbox.path("file"), "");
    EXPECT_EQ(Make_Dirs(sandbox.path("a/b.c/d/")), Done);
    // b.c exists by now, so the dot in its name does not matter. The missing y.txt further down is
    // refused for looking like a file.
    EXPECT_EQ(Make_Dirs(sandbox.path("a/b.c")), Done);
    EXPECT_EQ(Make_Dirs("a/b"), RelativePath);
    EXPECT_EQ(Make_Dirs(sandbox.path("x/y.txt")), LooksLikeFile);
    EXPECT_EQ(Make_Dirs(sandbox.path("file/below")), NotCreated);
}

TEST_F(FolderHelpers, TheWriteTestLeavesAFolderAsItWas)
{
    const QDir folder(sandbox.path("logs"));
    EXPECT_FALSE(Test_Folder_Write_Access(folder.path()));

    make_folder(folder.path());
    write_file(folder.filePath("TEST.TXT"), "mine");
    EXPECT_TRUE(Test_Folder_Write_Access(folder.path()));
    // Hidden files are listed too, so that a probe file left behind under a dotted name would
    // show.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"TEST.TXT"});
    EXPECT_EQ(read_file(folder.filePath("TEST.TXT")), "mine");

    set_file_fault_hook([](FileOperation, const QString&) { return EACCES; });
    EXPECT_FALSE(Test_Folder_Write_Access(folder.path()));
}

TEST_F(FolderHelpers, FreeSpaceIsAskedOfTheDiskWhereNoMountNamesIt)
{
    // A changed root that is no mount point, whose mount list names only its /proc, as in a bare container or chroot.
    const QByteArray root = QFile::encodeName(sandbox.path("root"));
    make_folder(sandbox.path("root/proc"));
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    // The changes of root and mounts are made in a child, because they hold for a whole process
    // and would spoil the tests that follow.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: the mount namespace is split off and made private first, so that the
        // /proc mounted below the new root does not spread to the system's own mounts.
        const bool changed = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             chroot(root.constData()) == 0 && chdir("/") == 0 &&
                             mount("proc", "/proc", "proc", 0, nullptr) == 0;
        if (!changed)
            _exit(1);
        const qint64 free = Get_Disk_Free_Bytes("/");
        // _exit skips the exit handlers and buffers inherited from the test program, which are the
        // parent's to run and flush.
        _exit(write(answer[1], &free, sizeof free) == sizeof free ? 0 : 1);
    }
    int status = 0;
    // Waiting before reading cannot block the child, as eight bytes fit into the pipe's buffer.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WEXITSTATUS(status) != 0)
        GTEST_SKIP() << "only the system's administrator may change the root and mount a /proc";
    qint64 free = 0;
    ASSERT_EQ(read(answer[0], &free, sizeof free), qint64(sizeof free));
    EXPECT_GT(free, 0);
    close(answer[0]);
    close(answer[1]);
}

TEST_F(FolderHelpers, SmallFileAndTextHelpers)
{
    const QString folder = sandbox.path("few");
    make_folder(folder + "/inner");
    write_file(folder + "/a.SDB", "a");
    write_file(folder + "/.b", "b");
    EXPECT_EQ(Count_Folder_Files(folder), 2);
    EXPECT_EQ(Count_Folder_Files(sandbox.path("none")), 0);
    EXPECT_GT(Get_Disk_Free_Bytes(folder), 0);
    // The path is passed by reference and cut down to the start of the mount that holds it, hence
    // the prefix check below.
    QString drive = folder;
    EXPECT_TRUE(Get_Drive_Volume_Label(drive).startsWith('['));
    EXPECT_TRUE(folder.startsWith(drive));
    EXPECT_TRUE(QDir(Get_Windows_Drive()).exists());

    EXPECT_EQ(Reverse_Text("Tag 7"), "7 gaT");
    EXPECT_EQ(File_Name_From_Path("/x/y/QMX_1.SDB"), "QMX_1.SDB");
    EXPECT_EQ(File_Name_From_Path("QMX_1.SDB"), "QMX_1.SDB");
    // The explicit length 9 keeps the zero character inside the text; without it the text would
    // already end at "name".
    EXPECT_EQ(Cut_At_Char(QString::fromLatin1("name\0rest", 9), 0), "name");
    EXPECT_EQ(Cut_At_Char("name", 0), "name");
    EXPECT_EQ(Add_Backslash(""), "/");
    EXPECT_EQ(Add_Backslash("/x/"), "/x/");
    EXPECT_EQ(Add_Backslash("/x"), "/x/");

    const QString first = Get_Temp_File_Name();
    const QString second = Get_Temp_File_Name();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(Get_Temp_Path()));
    EXPECT_EQ(QFileInfo(first).size(), 0);
    QFile::remove(first);
    QFile::remove(second);

    // The flag is raised by hand to show that the call lowers it.
    db_busy = true;
    Set_Files_Read_Only(folder + "/a.SDB");
    EXPECT_FALSE(db_busy);
    EXPECT_FALSE(QFileInfo(folder + "/a.SDB").permissions() & QFile::WriteOwner);
}

} // namespace
} // namespace zento::test
