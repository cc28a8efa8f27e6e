#include "app/core/folder_helpers.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace zento::test {
namespace {

using FolderHelpers = SandboxTest;

TEST_F(FolderHelpers, MakeDirsSaysWhatHappened)
{
    using enum MakeDirsResult;
    write_file(sandbox.path("file"), "");
    EXPECT_EQ(Make_Dirs(sandbox.path("a/b.c/d/")), Done);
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
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"TEST.TXT"});
    EXPECT_EQ(read_file(folder.filePath("TEST.TXT")), "mine");

    set_file_fault_hook([](FileOperation, const QString&) { return EACCES; });
    EXPECT_FALSE(Test_Folder_Write_Access(folder.path()));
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
    QString drive = folder;
    EXPECT_TRUE(Get_Drive_Volume_Label(drive).startsWith('['));
    EXPECT_TRUE(folder.startsWith(drive));
    EXPECT_TRUE(QDir(Get_Windows_Drive()).exists());

    EXPECT_EQ(Reverse_Text("Tag 7"), "7 gaT");
    EXPECT_EQ(File_Name_From_Path("/x/y/QMX_1.SDB"), "QMX_1.SDB");
    EXPECT_EQ(File_Name_From_Path("QMX_1.SDB"), "QMX_1.SDB");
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

    db_busy = true;
    Set_Files_Read_Only(folder + "/a.SDB");
    EXPECT_FALSE(db_busy);
    EXPECT_FALSE(QFileInfo(folder + "/a.SDB").permissions() & QFile::WriteOwner);
}

} // namespace
} // namespace zento::test
