/*
 * Puts file operations through simulated power cuts and looks at what a folder holds afterwards.
 * The first two tests check the simulated disk itself: what was not synced is lost, and a write
 * can be torn. The others hand try_every_cut a step that restores the starting state, the
 * operation under test and a check, which learns through `done` whether the operation had
 * finished. Files are set up by a plain unsynced write and read back as an optional, so that a
 * missing file and an empty one stay distinct.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/user_settings.h"
#include "tests/support/power/power_cut.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>

namespace zento::test {
namespace {

using PowerCut = SandboxTest;

/// Longer than a few sectors, so that a torn write shows.
const QByteArray old_text = QByteArray("old readings ").repeated(400);
// At 13 bytes a repeat the old text has 5,200 bytes and this one 6,500, so the two differ in
// length as well as in every sector.
const QByteArray new_text = QByteArray("new readings ").repeated(500);

/// The contents of a file, or nothing when it is not there.
std::optional<QByteArray> held(const QString& path)
{
    // An empty file gives an empty array, not nothing. Comparing nothing with a text is false, so
    // a missing file fails an equality check instead of crashing it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A plain write with no sync, which serves both to lay out a starting state and to play the
// careless writer. A failed ASSERT leaves only this function; the calling test runs on.
void put(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes reach the system when `file` is closed at the end of the scope. Nothing here asks
    // the disk to keep them.
    file.write(contents);
}

TEST_F(PowerCut, WhatTheDiskWasNeverToldToKeepIsLost)
{
    const QString folder = sandbox.path("disk");
    const QString kept = folder + "/kept", unsynced = folder + "/unsynced", renamed = folder + "/renamed";
    put(kept, old_text);
    // Both files are written before the Disk exists, so they count as already kept: `unsynced` is
    // expected to come back with this old text.
    put(unsynced, old_text);

    Disk disk(folder);
    // The one change here that must outlast the cut. The plain writes and the rename after it are
    // never synced, so `kept` has to reappear under its first name.
    write_file(kept, new_text);
    put(unsynced, new_text);
    put(folder + "/new", new_text);
    QFile::rename(kept, renamed);
    disk.power_up();

    EXPECT_TRUE(held(kept) == new_text);
    EXPECT_TRUE(held(unsynced) == old_text);
    EXPECT_FALSE(held(folder + "/new"));
    EXPECT_FALSE(held(renamed));
}

TEST_F(PowerCut, ATornWriteKeepsSomeSectorsOfTheOldAndSomeOfTheNew)
{
    const QString folder = sandbox.path("disk");
    int torn = 0;
    // Each step places the cut at a later point. A single cut may happen to leave a whole text, so
    // a tear is demanded only of the eight together.
    for (int step = 1; step <= 8; ++step) {
        put(folder + "/file", old_text);
        Disk disk(folder, CutPoint{step, Loss::Tear});
        for (int write = 0; write < 8; ++write) {
            put(folder + "/file", new_text);
            // Gives the disk synced work between the unsynced writes, so that the cut can fall
            // while new text is pending. It may fail once the power is gone, and that is no fault
            // of the test.
            succeeds([&] { write_file(folder + "/other", "any"); });
        }
        disk.power_up();
        // A missing file becomes an empty text, which the size check below refuses: only 5,200 or
        // 6,500 bytes pass.
        const QByteArray contents = held(folder + "/file").value_or(QByteArray());
        // Counts the steps whose file equals neither text, which means that it mixes the two.
        torn += contents != old_text && contents != new_text;
        EXPECT_TRUE(contents.size() == old_text.size() || contents.size() == new_text.size());
    }
    EXPECT_GT(torn, 0);
}

/// Each platform operation leaves the old state or the new one, whole, wherever the power goes; and the new one once it
/// has returned.
struct Operation {
    const char* name;
    std::function<void(const QString& folder)> prepare;
    std::function<void(const QString& folder)> run;
    // `done` tells whether `run` had finished. If so, only the new state is accepted.
    std::function<void(const QString& folder, bool done)> check;
};

// A missing file equals neither text, so it fails even when the operation was cut short: the name
// must never vanish while its contents are replaced. The overload for whole folders is called by
// its qualified name, since this one would otherwise be found first.
void expect_old_or_new(const std::optional<QByteArray>& contents, bool done)
{
    if (done)
        EXPECT_TRUE(contents == new_text);
    else
        EXPECT_TRUE(contents == old_text || contents == new_text);
}

const Operation operations[] = {
    {"writing over a file", [](const QString& folder) { put(folder + "/report.csv", old_text); },
     [](const QString& folder) { write_file(folder + "/report.csv", new_text); },
     [](const QString& folder, bool done) { expect_old_or_new(held(folder + "/report.csv"), done); }},
    {"writing a file in a new folder", [](const QString&) {},
     [](const QString& folder) {
         make_folder(folder + "/RMA/Buttons/DS1921G");
         write_file(folder + "/RMA/Buttons/DS1921G/record.ini", new_text);
     },
     [](const QString& folder, bool done) {
         const std::optional<QByteArray> contents = held(folder + "/RMA/Buttons/DS1921G/record.ini");
         // Cut short, the file or its folders may be missing, but a file that is there must be
         // complete. Once done it must exist.
         if (done || contents) {
             EXPECT_TRUE(contents == new_text);
         }
     }},
    {"copying", [](const QString& folder) { put(folder + "/tag.sdb", new_text); },
     [](const QString& folder) { copy_file_whole(folder + "/tag.sdb", folder + "/Archive/copy.sdb"); },
     [](const QString& folder, bool done) {
         // The source is only read, so it must be whole after every cut, finished or not.
         EXPECT_TRUE(held(folder + "/tag.sdb") == new_text);
         const std::optional<QByteArray> copy = held(folder + "/Archive/copy.sdb");
         if (done || copy) {
             EXPECT_TRUE(copy == new_text);
         }
     }},
    {"moving to another folder", [](const QString& folder) { put(folder + "/tag.sdb", new_text); },
     [](const QString& folder) { move_file(folder + "/tag.sdb", folder + "/Bad Files/tag.sdb"); },
     [](const QString& folder, bool done) {
         const std::optional<QByteArray> source = held(folder + "/tag.sdb");
         const std::optional<QByteArray> target = held(folder + "/Bad Files/tag.sdb");
         // Both names may exist for a while, but never neither. The next two lines refuse a
         // partial file under either name, even while the other is whole.
         EXPECT_TRUE(source == new_text || target == new_text);
         EXPECT_TRUE(!source || source == new_text);
         EXPECT_TRUE(!target || target == new_text);
         if (done) {
             EXPECT_FALSE(source);
         }
     }},
    {"replacing by a file of another folder",
     [](const QString& folder) {
         put(folder + "/tag.sdb", old_text);
         put(folder + "/Temp/tag.sdb", new_text);
     },
     [](const QString& folder) { replace_file(folder + "/Temp/tag.sdb", folder + "/tag.sdb"); },
     [](const QString& folder, bool done) {
         // The target holds the old or the new text at any cut. The temporary name need only be
         // gone once the replacement is done.
         expect_old_or_new(held(folder + "/tag.sdb"), done);
         if (done) {
             EXPECT_FALSE(QFile::exists(folder + "/Temp/tag.sdb"));
         }
     }},
};

TEST_F(PowerCut, EveryFileOperationLeavesTheOldStateOrTheNewWholeWhereverThePowerGoes)
{
    const QString folder = sandbox.path("disk");
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        // Operations share names such as tag.sdb, so the folder is emptied first; a leftover file
        // could otherwise satisfy the check of the next operation.
        const auto prepare = [&] {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder + "/Archive");
            QDir().mkpath(folder + "/Bad Files");
            operation.prepare(folder);
        };
        const int tried = try_every_cut(
            folder, prepare, [&] { return succeeds([&] { operation.run(folder); }); },
            [&](bool done) { operation.check(folder, done); });
        // Guards against an empty success: if hardly any cut was tried, the checks would prove
        // nothing.
        EXPECT_GT(tried, 3);
    }
}

TEST_F(PowerCut, AFileMovedToAnotherFileSystemIsGoneFromItsFolderOnceTheMoveIsDone)
{
    const DiskFolder disk;
    const QString source = disk.path() + "/tag.sdb";
    const QString target = sandbox.path("Bad Files/tag.sdb");
    // The folder must exist before its stamp is read, because the results are dereferenced on the
    // next line.
    QDir().mkpath(QFileInfo(target).path());
    // On one device a move could be a mere rename, which would not exercise the copying between
    // file systems.
    if (file_stamp(disk.path())->device == file_stamp(QFileInfo(target).path())->device)
        GTEST_SKIP() << "No second file system to move to";
    // The target lies outside the folder given to try_every_cut, so it is cleared here by hand. A
    // copy left by an earlier round would otherwise pass for the result of this one.
    const auto prepare = [&] {
        put(source, new_text);
        QDir(QFileInfo(target).path()).removeRecursively();
        QDir().mkpath(QFileInfo(target).path());
    };
    const int tried = try_every_cut(
        disk.path(), prepare, [&] { return succeeds([&] { move_file(source, target); }); },
        [&](bool done) {
            const std::optional<QByteArray> left = held(source);
            // A partial target is tolerated as long as the source is whole. Once the source is
            // gone, the target must hold everything.
            EXPECT_TRUE(left == new_text || (!left && held(target) == new_text));
            if (done) {
                EXPECT_FALSE(left);
            }
        });
    EXPECT_GT(tried, 1);
}

TEST_F(PowerCut, AUserSettingIsTheOldOneOrTheNewWholeWhereverThePowerGoes)
{
    const QString folder = config_folder();
    const auto remember = [] { return set_user_setting("TAG_PASSCODES", "VT451_3004", "AAECAw=="); };
    make_folder(folder);
    // Gives the setting an old value, so that the snapshots before and after differ by a
    // replacement and not by a first entry.
    set_user_setting("TAG_PASSCODES", "VT450_2001", "BAUGBw==");
    const FolderState before = files_below(folder);
    // Run once without a cut, to record what the folder looks like when the change succeeds.
    ASSERT_TRUE(remember());
    const FolderState after = files_below(folder);

    // The settings library syncs the new file before it renames it, but tells the disk of neither.
    const int tried = try_every_cut(
        folder, [&] { put_files(folder, before); }, remember,
        [&](bool done) { zento::test::expect_old_or_new(files_below(folder), before, after, done); },
        Names::LastWithContents);
    EXPECT_GT(tried, 1);
}

} // namespace
} // namespace zento::test
