/*
 * Searches a small folder tree in a temporary directory and compares the paths found, in order,
 * with what the patterns should give. The helper strips the folder's own path, so the expected
 * text holds relative names.
 */
#include "controls/file_search/file_search.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zento::file_search {
namespace {

class FileSearch : public testing::Test {
protected:
    FileSearch()
    {
        QDir(folder_.path()).mkpath("a/deep");
        QDir(folder_.path()).mkpath("b");
        for (const char* name : {"log", "Log.ini", "catalog", "a.ini", "a/deep/3.txt", "a/1.txt", "b/2.txt"})
            EXPECT_TRUE(QFile(folder_.filePath(name)).open(QIODevice::WriteOnly));
        // A link back to the top folder: a search that followed it would find the same files again
        // under a/loop.
        QFile::link(folder_.path(), folder_.filePath("a/loop"));
        search_.ctl_ParentFolder = folder_.path();
    }

    std::string find(const QString& patterns)
    {
        search_.ctl_SearchString = patterns;
        QStringList paths;
        search_.DoSearch(paths);
        return paths.join(' ').remove(folder_.path() + '/').toStdString();
    }

    QTemporaryDir folder_;
    VelSearch search_;
};

TEST_F(FileSearch, OnlyOuterStarsCountAndTheyStandForSomething)
{
    // A star must stand for at least one character, though with a star at both ends one side is
    // enough: `*LOG*` finds catalog and Log.ini but not log. Case does not matter, an empty
    // pattern finds nothing, and a.ini is listed once though two patterns match it.
    const std::pair<const char*, const char*> cases[] = {
        {"*", "a.ini catalog log Log.ini"},
        {"*LOG*", "catalog Log.ini"},
        {"log*", "Log.ini"},
        {"*log", "catalog"},
        {"log", ""},
        {"l*g", ""},
        {"", ""},
        {"*.ini;;a*", "a.ini Log.ini"},
    };
    for (const auto& [patterns, found] : cases)
        EXPECT_EQ(find(patterns), found) << patterns;
}

TEST_F(FileSearch, WalksLevelByLevelWithoutFollowingLinks)
{
    search_.ctl_IncludeSubFolders = true;
    EXPECT_EQ(find("*.txt;a.*"), "a.ini a/1.txt b/2.txt a/deep/3.txt");
}

TEST_F(FileSearch, ReportsAMissingFolderAndKeepsTheCollection)
{
    QString warning;
    QObject::connect(&search_, &VelSearch::warning, [&](const QString& text) { warning = text; });
    search_.ctl_ParentFolder = folder_.filePath("missing");
    QStringList paths{"earlier"};
    search_.DoSearch(paths);
    // The search adds to the caller's list, so a failed one must leave the earlier entries alone.
    EXPECT_EQ(paths, QStringList{"earlier"});
    EXPECT_EQ(warning, "Path not found\n\nError No: 76");
}

} // namespace
} // namespace zento::file_search
