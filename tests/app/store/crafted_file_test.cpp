#include "app/core/texts.h"
#include "app/store/open_tag_file.h"
#include "app/store/probe.h"
#include "app/store/tag_file_screen.h"
#include "tests/app/store/store_test.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using testing::ElementsAre;

constexpr int type = TYPE_VT61T;

/// Runs the work in a process of its own, so that a crash or a hang fails the test instead of ending it.
bool survives(const std::function<bool()>& work)
{
    constexpr unsigned hang_seconds = 60;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(hang_seconds);
        bool passed = false;
        try {
            passed = work();
        } catch (...) {
        }
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Changes a tag file as an attacker would: with its format's password, and with the engine's defaults.
void edit(const QString& path, const QByteArray& sql)
{
    const QByteArray key =
        QCryptographicHash::hash(current_format(type)->password().toUtf8(), QCryptographicHash::Sha256).toHex();
    set_read_only(path, false);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &connection), SQLITE_OK);
    const QByteArray script = "PRAGMA key = \"x'" + key + "'\"; PRAGMA cipher_page_size = 1024; " + sql;
    char* error = nullptr;
    const int code = sqlite3_exec(connection, script.constData(), nullptr, nullptr, &error);
    EXPECT_EQ(code, SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(connection);
}

struct Crafted {
    const char* what;
    QByteArray sql;
    int failure; ///< as the listing names it
};

const QByteArray row_of_comments = "INSERT INTO Comment_Table (Issued_DateTime) VALUES (1);";

// clang-format off
const Crafted crafted_files[] = {
    {"a schema that crashes the engine",
     "PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('table', 'x', 'x', 0, 'CREATE TABLE x AS SELECT 1');",
     database_check_ended},
    {"a trigger that crashes the engine",
     "CREATE TRIGGER t BEFORE INSERT ON Logger_Table BEGIN SELECT rtreenode(2, x'0000'); END;",
     database_foreign_schema},
    {"a trigger that never ends",
     "CREATE TRIGGER t BEFORE INSERT ON Logger_Table BEGIN WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
     " SELECT count(*) FROM c; END;",
     database_foreign_schema},
    {"a trigger that adds a comment row",
     "CREATE TRIGGER t AFTER INSERT ON Logger_Table BEGIN " + row_of_comments + " END;",
     database_foreign_schema},
    {"a view", "CREATE VIEW v AS SELECT * FROM Logger_Table;", database_foreign_schema},
    {"a virtual table", "CREATE VIRTUAL TABLE v USING rtree(id, low, high);", database_foreign_schema},
    {"a table of its own", "CREATE TABLE Extra (a);", database_foreign_schema},
    {"an index of its own", "CREATE INDEX i ON Logger_Table (Readings);", database_foreign_schema},
    {"a column of its own", "ALTER TABLE Logger_Table ADD COLUMN Extra TEXT;", database_foreign_schema},
    {"a check that calls a function",
     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, ' NOT NULL',"
     " ' NOT NULL CHECK (rtreenode(2, x''0000'') IS NULL)') WHERE name = 'Comment_Table';",
     database_foreign_schema},
    {"more downloads than a tag file holds",
     "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 10001)"
     " INSERT INTO Comment_Table (Issued_DateTime) SELECT x FROM c;",
     database_beyond_bounds},
    {"a row larger than a tag file holds",
     "UPDATE Logger_Table SET LOGGED_DATA_X = CAST(zeroblob(70000000) AS TEXT);", database_beyond_bounds},
};
// clang-format on

class CraftedFile : public StoreTest, public testing::WithParamInterface<Crafted> {
protected:
    CraftedFile()
    {
        path = save(sample_download(type, 30, sample_issue_time - 10));
        edit(path, GetParam().sql);
        original = read_file(path);
    }

    QString path;
    QByteArray original;
};

TEST_P(CraftedFile, IsNamedInTheListingAndNeverOpened)
{
    // A sound file after it shows that the scan goes on, with a new checking process where the last one ended.
    const QString sound = save(sample_download(TYPE_VT64TH, 30, sample_issue_time - 10));
    EXPECT_TRUE(survives([&] {
        const Listing listing = list_tag_files(folder, {formats_of_family(family_all), 0, 1e6});
        const QString reason = QFileInfo(path).fileName() + ": ";
        return listing.downloads.size() == 1 && listing.downloads[0].path == sound && listing.problems.size() == 1 &&
               listing.problems[0].startsWith(reason) &&
               listing.problems[0].endsWith(" - " + QString::number(GetParam().failure)) && listing.set_aside.empty();
    }));
    EXPECT_TRUE(survives([&] {
        const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);
        return outcome.result == OpenOutcome::Result::Failed && !shown_logger();
    }));
    EXPECT_TRUE(read_file(path) == original);
}

TEST_P(CraftedFile, IsSetAsideUnchangedWhenSavedInto)
{
    const SampleDownload download = sample_download(type, 30, sample_issue_time);
    EXPECT_TRUE(survives([&] {
        const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *download.logger, download.readings);
        return outcome.done() && outcome.new_file;
    }));

    const QStringList set_aside = files_in("Bad Files");
    ASSERT_EQ(set_aside.size(), 1);
    EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == original);
    const Database saved(path, current_format(type)->password(), Database::Access::Read);
    EXPECT_EQ(saved.select(logger_table, {}).size(), 1U);
    EXPECT_EQ(saved.select(comment_table, {}).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Each, CraftedFile, testing::ValuesIn(crafted_files),
                         [](const testing::TestParamInfo<Crafted>& info) {
                             return QString(info.param.what).replace(' ', '_').toStdString();
                         });

TEST_F(StoreTest, ACheckThatHangsIsEndedAndTheNextFileGetsAProcessOfItsOwn)
{
    const QString first = save(sample_download(type, 30, sample_issue_time - 10));
    const QString second = save(sample_download(TYPE_VT64TH, 30, sample_issue_time - 10));
    const QString script = sandbox.path("hangs-once");
    write_file(script, "#!/bin/sh\nif mkdir '" + sandbox.path("hung").toUtf8() +
                           "' 2>/dev/null; then sleep 60; fi\nexec '" +
                           QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                             "/../libexec/zento/zento-check-database")) +
                           "'\n");
    QFile(script).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    DatabaseChecker::set_program(script);
    const auto usual_limit = DatabaseChecker::set_time_limit(std::chrono::milliseconds(500));

    const Listing listing = list_tag_files(folder, {formats_of_family(family_all), 0, 1e6});

    DatabaseChecker::set_program({});
    DatabaseChecker::set_time_limit(usual_limit);
    ASSERT_EQ(listing.downloads.size(), 1U);
    EXPECT_EQ(listing.downloads[0].path, second);
    EXPECT_THAT(listing.problems, ElementsAre(QFileInfo(first).fileName() + ": " + resource_text(1852) + " - " +
                                              QString::number(database_check_timed_out)));
}

} // namespace
} // namespace zento::test
