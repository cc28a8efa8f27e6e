/*
 * Makes tag files that are wrong in a known way, or changes them at a chosen moment, and checks
 * how listing, opening and saving respond. Fixtures save an ordinary file and then edit it through
 * SQLite, while other tests put a shell script in place of the checking program to make it hang,
 * retire, give odd answers or act between its answer and the program's next step. Work that could
 * crash the engine runs in a forked child through survives(). The checking program and the file
 * fault hook are settings shared by the whole process, so they are put back after use.
 */
#include "app/core/texts.h"
#include "app/store/open_tag_file.h"
#include "app/store/probe.h"
#include "app/store/tag_file_screen.h"
#include "tests/app/store/store_test.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int type = TYPE_VT61T;

/// Runs the work in a process of its own, so that a crash or a hang fails the test instead of ending it.
bool survives(const std::function<bool()>& work)
{
    constexpr unsigned hang_seconds = 60;
    // Output still in the buffers would be copied into the child and might be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // SIGALRM is left at its default, which kills the child, so waitpid() below returns after
        // a minute at the latest. A death by signal makes WIFEXITED false and so counts as a
        // failure, as does an exception.
        alarm(hang_seconds);
        bool passed = false;
        try {
            passed = work();
        } catch (...) {
        }
        // Leaves without destructors or exit handlers, which belong to the test program that was
        // forked. Only the exit status returns to the parent: failures recorded or objects changed
        // inside work() are lost, while changes to files remain. That is why the callers pack
        // their conditions into one bool.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Changes a tag file as an attacker would: with its format's password, and with the engine's defaults.
void edit(const QString& path, const QByteArray& sql)
{
    // The key is given as the 64 hex digits of a SHA-256 hash. It and the page size have to be set
    // before the first statement that reads the file, so both stand ahead of the script.
    const QByteArray key =
        QCryptographicHash::hash(current_format(type)->password().toUtf8(), QCryptographicHash::Sha256).toHex();
    // The file has to be writable, since SQLite would otherwise open it for reading only and the
    // script would fail.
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

// One way to spoil a tag file. The SQL runs after the key is set, and the failure is the number at
// the end of the problem line in the listing. A foreign schema is judged by what the file defines,
// so a trigger or a view is enough although the rows are sound; too many rows or too large a row
// is beyond bounds.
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
        // Read after the edit, so the tests compare with the crafted bytes and not with the sound
        // file.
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
        // The crafted file must yield exactly one problem, which begins with its name and ends
        // with the failure number, and a mere listing must not set it aside.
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
    // The logger is of the same type, so the save is aimed at the crafted file. That file cannot
    // be added to, so it goes to Bad Files and a new file takes its name.
    EXPECT_TRUE(survives([&] {
        const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *download.logger, download.readings);
        return outcome.done() && outcome.new_file;
    }));

    const QStringList set_aside = files_in("Bad Files");
    ASSERT_EQ(set_aside.size(), 1);
    EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == original);
    const Database saved(path, current_format(type)->password(), Database::Access::Read);
    // One row in each table means that only the new download is there: nothing was copied from the
    // crafted file, and its trigger for an extra comment did not run.
    EXPECT_EQ(saved.select(logger_table, {}).size(), 1U);
    EXPECT_EQ(saved.select(comment_table, {}).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Each, CraftedFile, testing::ValuesIn(crafted_files),
                         [](const testing::TestParamInfo<Crafted>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and no duplicates, so each what must consist of plain words
                             // and spaces: "a view" becomes a_view.
                             return QString(info.param.what).replace(' ', '_').toStdString();
                         });

TEST_F(StoreTest, ACheckThatHangsIsEndedAndTheNextFileGetsAProcessOfItsOwn)
{
    const QString first = save(sample_download(type, 30, sample_issue_time - 10));
    const QString second = save(sample_download(TYPE_VT64TH, 30, sample_issue_time - 10));
    // mkdir succeeds once, so the first process sleeps for 60 seconds, far beyond the limit of 500
    // milliseconds set below. A process started later finds the directory there and becomes the
    // real checker.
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

    // Both settings outlive the test, so they are put back before an ASSERT can end it.
    DatabaseChecker::set_program({});
    DatabaseChecker::set_time_limit(usual_limit);
    ASSERT_EQ(listing.downloads.size(), 1U);
    EXPECT_EQ(listing.downloads[0].path, second);
    EXPECT_THAT(listing.problems, ElementsAre(QFileInfo(first).fileName() + ": " + resource_text(1852) + " - " +
                                              QString::number(database_check_timed_out)));
}

QString real_checker()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../libexec/zento/zento-check-database");
}

/// A checking program of the test's own, a shell script.
void use_checker(const QString& path, const QByteArray& script)
{
    write_file(path, "#!/bin/sh\n" + script);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    DatabaseChecker::set_program(path);
}

// Points one object of the schema at the root page of another. The text of the schema stays as the
// format has it, so only a look at the pages can tell.
struct RootEdit {
    const char* what;
    const char* object;
    const char* takes_root_of;
};

// clang-format off
const RootEdit root_edits[] = {
    {"an index on its own table", "Main Index", "Logger_Table"},
    {"the main index on another table", "Main Index", "Comment_Table"},
    {"an index on another index", "Comment_Index", "Main Index"},
    {"two tables on one root", "Comment_Table", "Logger_Table"},
    {"a table on an index", "Horizontal_Line_Table", "HorzLine_Index"},
};
// clang-format on

class RootPageEdit : public StoreTest, public testing::WithParamInterface<RootEdit> {};

TEST_P(RootPageEdit, IsFoundByTheCheckingProcessAndNeverOpened)
{
    const QString path = save(sample_download(type, 30, sample_issue_time - 10));
    // SQLite refuses an UPDATE of sqlite_master unless writable_schema is on. In the first case,
    // Main Index gets the root page of Logger_Table.
    edit(path, QByteArray("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM "
                          "sqlite_master WHERE name = '") +
                   GetParam().takes_root_of + "') WHERE name = '" + GetParam().object + "';");

    try {
        // Screening reports by throwing: getting past this call is the failure, and the exception
        // must be of the kind that counts as damage.
        screen_tag_file(DatabaseFile(path), tag_file_formats(), DatabaseChecker::shared());
        ADD_FAILURE() << "The checking process passed the file";
    } catch (const Failure& failure) {
        EXPECT_TRUE(is_damage(failure)) << failure.text().toStdString();
    }
    EXPECT_TRUE(survives([&] {
        return open_stored_download(shown_download(), path, 1).result == OpenOutcome::Result::Failed && !shown_logger();
    }));
}

INSTANTIATE_TEST_SUITE_P(Each, RootPageEdit, testing::ValuesIn(root_edits),
                         [](const testing::TestParamInfo<RootEdit>& info) {
                             return QString(info.param.what).replace(' ', '_').toStdString();
                         });

/// The checking process as it runs, read from the system's own account of it.
struct ProcessStatus {
    QString status;
    QString limits;
    QStringList descriptors;
};

std::optional<ProcessStatus> status_of_checker()
{
    QDirIterator processes("/proc", {"[0-9]*"}, QDir::Dirs);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        const QByteArray stat = QFile(folder + "/stat").open(QIODevice::ReadOnly) ? read_file(folder + "/stat") : "";
        // The line reads like 412 (name) S 400, and the name may hold spaces or brackets, so the
        // fields are counted from the last bracket: S is field 0 and the parent's number, 400, is
        // field 1. Linux cuts the name to 15 characters, hence zento-check-dat. A process that has
        // gone gives an empty line and is passed over.
        const qsizetype name_end = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(name_end + 2).split(' ');
        if (!stat.contains("(zento-check-dat)") || fields.value(1).toLongLong() != QCoreApplication::applicationPid())
            continue;
        return ProcessStatus{
            QString::fromUtf8(read_file(folder + "/status")), QString::fromUtf8(read_file(folder + "/limits")),
            QDir(folder + "/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)};
    }
    return std::nullopt;
}

TEST_F(StoreTest, TheCheckingProcessHoldsNothingWhileItChecks)
{
    const QString path = save(sample_download(TYPE_VT9000, 5000, sample_issue_time - 10));
    DatabaseChecker::set_program({});
    const QStringList password{current_format(TYPE_VT9000)->password()};
    // Once it has answered, it has given up all that it must; then it is set to work again.
    ASSERT_EQ(DatabaseChecker::shared().check(DatabaseFile(path), password, {}).verdict,
              CheckedDatabase::Verdict::Opened);
    const QString copy = sandbox.path("copy.SDB");
    copy_file(path, copy);
    DatabaseChecker::shared().check_ahead(DatabaseFile(copy), password, {});

    const std::optional<ProcessStatus> checker = status_of_checker();
    ASSERT_TRUE(checker);
    for (const char* held : {"NoNewPrivs:\t1", "Seccomp:\t2", "CapInh:\t0000000000000000", "CapPrm:\t0000000000000000",
                             "CapEff:\t0000000000000000", "CapAmb:\t0000000000000000"})
        EXPECT_THAT(checker->status.toStdString(), HasSubstr(held));
    // Emptying the bounding set takes a privilege that an ordinary user lacks, so it is demanded
    // only of root.
    if (geteuid() == 0) {
        EXPECT_THAT(checker->status.toStdString(), HasSubstr("CapBnd:\t0000000000000000"));
    }
    for (const char* limit : {"Max address space", "Max cpu time"}) {
        const QString line = checker->limits.split('\n').filter(limit).value(0);
        EXPECT_FALSE(line.isEmpty()) << limit;
        EXPECT_FALSE(line.contains("unlimited")) << line.toStdString();
    }
    // Its requests, its answers, its channel for files and at most the file that it reads.
    EXPECT_THAT(checker->descriptors, testing::IsSubsetOf(QStringList{"0", "1", "2", "3"}));
    // Descriptor 2 is the one that may be absent: it is open only while a file is being read.
    EXPECT_THAT(checker->descriptors, testing::IsSupersetOf(QStringList{"0", "1", "3"}));

    // It still checks.
    EXPECT_TRUE(open(path));
}

TEST_F(StoreTest, ACheckerThatCannotBeConfinedReadsNothingAndSaysWhy)
{
    const QString path = save(sample_download(type, 30, sample_issue_time - 10));
    // Without its channel for files it cannot close what it must keep. The script keeps the channel's end open itself,
    // so that the file is always handed over and only the checker goes without it.
    use_checker(sandbox.path("no-channel"), "'" + QFile::encodeName(real_checker()) + "' 3>&-\n");

    const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);

    DatabaseChecker::set_program({});
    EXPECT_EQ(outcome.result, OpenOutcome::Result::Failed);
    // The reason has to hold both the checker's own words and the program's text, of which only
    // the part before the first bracket is compared.
    EXPECT_THAT(outcome.reason.toStdString(), HasSubstr("No channel for the files to check"));
    EXPECT_THAT(outcome.reason.toStdString(), HasSubstr(resource_text(1980).section('(', 0, 0).toStdString()));
}

TEST_F(StoreTest, AnAnswerWithoutTheTablesOfTheFormatIsRefused)
{
    const QString path = save(sample_download(type, 30, sample_issue_time - 10));
    const QByteArray original = read_file(path);
    // Names travel in hex, which keeps a space in a name from splitting the line.
    const QByteArray main_table = "object 7461626c65 " + logger_table.toUtf8().toHex() + ' ' +
                                  logger_table.toUtf8().toHex() + ' ' + QByteArray("CREATE TABLE").toHex();
    // A checker that read nothing, one that says that it read all of a file without tables, and one that counted none
    // of the rows.
    for (const QByteArray& answer : {QByteArray("opened 0\\nend"), QByteArray("opened 0\\nwhole\\nend"),
                                     "opened 0\\n" + main_table + "\\nwhole\\nend"}) {
        // Gives the same answer to each request line. The third answer lacks the rows line that
        // the next test's answer has, and is refused as well.
        use_checker(sandbox.path("broken"), "while read -r line; do printf '" + answer + "\\n'; done\n");

        const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);

        EXPECT_EQ(outcome.result, OpenOutcome::Result::Failed) << answer.constData();
        EXPECT_FALSE(shown_logger());
    }
    DatabaseChecker::set_program({});
    EXPECT_TRUE(read_file(path) == original);
}

TEST_F(StoreTest, TheChecksAskedOfAProcessThatRetiresGoToTheNextOne)
{
    const QString first = save(sample_download(type, 30, sample_issue_time - 10));
    const QString second = save(sample_download(TYPE_VT64TH, 30, sample_issue_time - 10));
    const QByteArray table = logger_table.toUtf8().toHex();
    // Each process answers one request, and says that it ends then.
    use_checker(sandbox.path("retires"), "read -r line\nprintf 'opened 0\\nobject 7461626c65 " + table + ' ' + table +
                                             ' ' + QByteArray("CREATE TABLE").toHex() + "\\nwhole\\nrows " + table +
                                             " 1\\nretiring\\nend\\n'\n");
    const QStringList password{current_format(type)->password()};
    DatabaseChecker& checker = DatabaseChecker::shared();
    // Both requests are made before either answer is fetched, and the first process answers one
    // and ends. The second check can succeed only if its request is put again to a new process.
    // The script does not look at the file, so the password of the first type does for both.
    checker.check_ahead(DatabaseFile(first), password, {logger_table});
    checker.check_ahead(DatabaseFile(second), password, {logger_table});

    const CheckedDatabase one = checker.check(DatabaseFile(first), password, {logger_table});
    const CheckedDatabase other = checker.check(DatabaseFile(second), password, {logger_table});

    DatabaseChecker::set_program({});
    EXPECT_EQ(one.verdict, CheckedDatabase::Verdict::Opened);
    EXPECT_EQ(other.verdict, CheckedDatabase::Verdict::Opened)
        << (other.failure ? other.failure->text().toStdString() : "");
}

/// Puts another file in place of a tag file the moment the checking process has answered for it, as anyone who may
/// write a shared folder can.
class SwappedAfterTheCheck : public StoreTest {
protected:
    SwappedAfterTheCheck()
    {
        // The other download is saved in another folder so that it gets a file of its own instead
        // of being added to this one. The count of readings tells them apart later: 30 in the
        // checked file, 60 in the planted one.
        path = save(sample_download(type, 30, sample_issue_time - 10));
        // Another download of the same logger, in a file that holds a table of its own as well.
        Software_Settings.logger_file_folder = sandbox.path("elsewhere");
        make_folder(Software_Settings.logger_file_folder);
        const QString other = save(sample_download(type, 60, sample_issue_time - 20));
        Software_Settings.logger_file_folder = folder;
        edit(other, "CREATE TABLE Planted (a); INSERT INTO Planted VALUES ('planted');");
        copy_file(other, planted);

        after_the_check("mv -f '" + QFile::encodeName(planted) + "' '" + QFile::encodeName(path) + "'");
    }

    /// Runs the command once, right after the checking process has answered and before the program learns of it.
    void after_the_check(const QByteArray& command)
    {
        // The real checker's answer passes through the loop line by line. At the first end line
        // the mkdir succeeds, the command runs to its finish, and only then is end passed on, so
        // the program cannot act on the complete answer earlier. Later answers go through
        // untouched.
        const QByteArray done = QFile::encodeName(sandbox.path("done"));
        use_checker(sandbox.path("acts"), "'" + QFile::encodeName(real_checker()) +
                                              "' | while IFS= read -r line; do\n"
                                              "  if [ \"$line\" = end ] && mkdir '" +
                                              done + "' 2>/dev/null; then " + command +
                                              "; fi\n"
                                              "  printf '%s\\n' \"$line\"\n"
                                              "done\n");
    }
    ~SwappedAfterTheCheck() override { DatabaseChecker::set_program({}); }

    // mv takes the planted file away from its own place, so its absence proves that the swap took
    // place during the test.
    bool was_swapped() const { return !QFileInfo::exists(planted); }

    static void rename_file_over(const QString& from, const QString& to)
    {
        ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
    }

    // A file that cannot be opened with this format's password counts as not holding the table.
    static bool holds_planted_table(const QString& file)
    {
        try {
            return Database(file, current_format(type)->password(), Database::Access::Read).has_table("Planted");
        } catch (const Failure&) {
            return false;
        }
    }

    QString path;
    // Lies in the same sandbox as path, so mv is a rename and path changes in a single step. It is
    // initialised before the constructor's body, which already uses it.
    const QString planted = sandbox.path("Logger Files/planted");
};

TEST_F(SwappedAfterTheCheck, IsNotReadWhenRecognised)
{
    const std::optional<RecognisedFile> file = recognise_tag_file(path, tag_file_formats());
    ASSERT_TRUE(was_swapped());
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->database.has_table("Planted"));
    // 30 readings means the file that was checked; the planted one would give 60.
    EXPECT_EQ(file->database.select(logger_table, {"Readings"}).front().whole("Readings"), 30);
}

TEST_F(SwappedAfterTheCheck, IsNotReadWhenOpened)
{
    const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);
    ASSERT_TRUE(was_swapped());
    // What opens is the download that was checked, or nothing.
    if (outcome.result == OpenOutcome::Result::Opened) {
        ASSERT_TRUE(shown_logger());
        EXPECT_EQ(Device_Readings.at(0).reading_dates.size(), 30U);
    }
}

TEST_F(SwappedAfterTheCheck, IsNotReadWhenListed)
{
    const Listing listing = list_tag_files(folder, {formats_of_family(family_all), 0, 1e6});
    ASSERT_TRUE(was_swapped());
    // An empty list passes as well: the file may be left out, but it may not appear with the
    // readings of the planted one.
    for (const ListedDownload& download : listing.downloads)
        EXPECT_EQ(download.readings, 30);
}

TEST_F(SwappedAfterTheCheck, AFileWrittenToWhileItIsCheckedIsRefusedWithAWord)
{
    const QByteArray before = read_file(path);
    // Replaces the constructor's script. The byte is added to the same file in place, where mv
    // would have put a different file under the name.
    after_the_check("printf x >> '" + QFile::encodeName(path) + "'");

    const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);

    EXPECT_EQ(outcome.result, OpenOutcome::Result::Failed);
    EXPECT_THAT(outcome.reason.toStdString(), HasSubstr(resource_text(1982).toStdString()));
    EXPECT_TRUE(read_file(path) == before + 'x');
}

TEST_F(SwappedAfterTheCheck, AStagedCopyThatIsSwappedIsNeitherReadNorPutInPlace)
{
    DatabaseChecker::set_program({});
    const QByteArray before = read_file(path);
    // What is put in place of the copy in the shared folder's Temp, just before the engine would open it, crashes
    // the engine of the program should it read it.
    edit(planted, crafted_files[0].sql);
    int reads = 0;
    // Called with a file operation and its path. The first read of the staged copy goes by, and at
    // the second the crafted file takes its place; 0 lets the read itself go on.
    set_file_fault_hook([&](FileOperation operation, const QString& staged) {
        if (operation == FileOperation::Read && staged.contains("/Temp/") && ++reads == 2)
            rename_file_over(planted, staged);
        return 0;
    });
    const SampleDownload download = sample_download(type, 30, sample_issue_time);
    EXPECT_TRUE(survives([&] {
        const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *download.logger, download.readings);
        return !outcome.done() && outcome.result == StoreOutcome::Result::Busy;
    }));
    // The hook refers to reads on this stack and must not outlive the test.
    set_file_fault_hook({});

    EXPECT_TRUE(read_file(path) == before);
}

TEST_F(StoreTest, AFileWrittenInPlaceOnceItIsCheckedIsNeverReadByTheProgram)
{
    DatabaseChecker::set_program({});
    const QString path = save(sample_download(type, 30, sample_issue_time - 10));
    // What another writes over it, in place, once the checking process has read it: a schema that crashes the
    // engine of the program should it read it.
    const QString crafted = sandbox.path("crafted.SDB");
    copy_file(path, crafted);
    edit(crafted, crafted_files[0].sql);
    const QByteArray hostile = read_file(crafted);
    const QByteArray checked = read_file(path);
    // Arms the hook, once for the opening and once for the saving. reads is copied into the hook
    // because the local ends with this call, so the count also starts again from 0 each time.
    const auto write_in_place = [&] {
        // As in a folder shared by a group, whose members may write each other's files.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        int reads = 0;
        set_file_fault_hook([&, reads](FileOperation operation, const QString& file) mutable {
            if (operation == FileOperation::Read && file == path && ++reads == 2) {
                // ReadWrite does not truncate, so the bytes of the same file change under whoever
                // has it open.
                QFile over(path);
                if (over.open(QIODevice::ReadWrite))
                    over.write(hostile);
            }
            return 0;
        });
    };

    write_in_place();
    EXPECT_TRUE(survives([&] {
        const OpenOutcome outcome = open_stored_download(shown_download(), path, 1);
        return outcome.result != OpenOutcome::Result::Opened || Device_Readings.at(0).reading_dates.size() == 30U;
    }));
    set_file_fault_hook({});
    QFile back(path);
    // Puts the checked bytes back so that the saving starts from a sound file; the chmod() in
    // write_in_place made it writable.
    ASSERT_TRUE(back.open(QIODevice::WriteOnly | QIODevice::Truncate));
    back.write(checked);
    back.close();
    const SampleDownload download = sample_download(type, 30, sample_issue_time);
    write_in_place();
    EXPECT_TRUE(survives([&] {
        // Written to, the file is another: refused, or set aside when its check finds it unfit.
        const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *download.logger, download.readings);
        // The outcome not accepted is a save that reports success with nothing set aside, as that
        // would have built on the overwritten file.
        return !outcome.done() || outcome.result == StoreOutcome::Result::Busy || outcome.set_aside();
    }));
    set_file_fault_hook({});
}

TEST_F(SwappedAfterTheCheck, IsNotCarriedIntoTheSavedFile)
{
    const SampleDownload download = sample_download(type, 30, sample_issue_time);
    const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *download.logger, download.readings);
    ASSERT_TRUE(was_swapped());
    // The swapped file stands at path and holds the planted table, so this check passes only if
    // the save did not report success.
    for (const QString& name : files_in(""))
        EXPECT_FALSE(outcome.done() && holds_planted_table(folder + '/' + name)) << name.toStdString();
    // The file that was put in place is left to whoever put it there.
    EXPECT_TRUE(holds_planted_table(path));
}

} // namespace
} // namespace zento::test
