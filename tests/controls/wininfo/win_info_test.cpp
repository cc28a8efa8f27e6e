/*
 * Checks how version records become Windows names and answers to version questions, and how a
 * folder and a file name are joined.
 */
#include "controls/wininfo/win_info.h"

#include <gtest/gtest.h>

namespace zento::wininfo {
namespace {

TEST(WindowsVersion, IsNamedByItsMostExactRow)
{
    // Exact builds win over general rows: 4.0 is Windows 95, but build 1111 makes it OSR2, even
    // with 0x04000000 added.
    const std::pair<VersionRecord, const char*> cases[] = {
        {{1, 4, 0, 0x04000000 + 1111}, "Windows 95 OSR2"},
        {{1, 4, 0, 950}, "Windows 95"},
        {{1, 4, 10, 2222}, "Windows 98SE"},
        {{1, 4, 50, 0}, ""},
        {{2, 3, 2, 0}, "Windows NT 3"},
        {{2, 6, 4, 0}, "Windows 10"},
        {{2, 10, 1, 0}, "Unknown"},
        {{2, 7, 0, 0}, "Windows NT"},
        {{3, 6, 1, 0}, ""},
    };
    for (const auto& [record, text] : cases)
        EXPECT_EQ(windows_version_text(record).toStdString(), text);
}

TEST(WinInfo, TellsVersionsApart)
{
    EXPECT_TRUE(VelWinInfo(VersionRecord{1, 4, 3, 1214}).IsWin95());
    EXPECT_FALSE(VelWinInfo(VersionRecord{1, 4, 10, 2222}).IsWin98());
    const VelWinInfo server(VersionRecord{2, 6, 3, 0});
    EXPECT_TRUE(server.IsWin8_1());
    EXPECT_FALSE(server.IsWin8());
    // Without a record the version comes from elsewhere, and must at least have a name.
    EXPECT_FALSE(VelWinInfo().GetWindowsVersion().isEmpty());
}

TEST(WinInfo, JoinsAFolderAndAFileWithOneSlash)
{
    // The folder is changed in place: "/data" gains its slash, while "/data/" stays as it is.
    for (QString folder : {"/data", "/data/"}) {
        EXPECT_EQ(VelWinInfo::Translate_Path_with_Visualisation_inc_Filename(folder, "a.txt"), "/data/a.txt");
        EXPECT_EQ(folder, "/data/");
    }
}

} // namespace
} // namespace zento::wininfo
