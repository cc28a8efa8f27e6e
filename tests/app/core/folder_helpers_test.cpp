#include "app/core/folder_helpers.h"
#include "platform/files.h"
#include "tests/support/sandbox.h"

#include <QDir>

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

} // namespace
} // namespace zento::test
