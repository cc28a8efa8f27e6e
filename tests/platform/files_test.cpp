/*
 * Checks how files are written, moved and read back, and what the program does with secrets and
 * settings whose files others could reach. Faults come from a hook that sees each file operation
 * and returns an errno value, or 0 to let it go ahead. For the secrets the tests change a file's
 * mode, owner or link between calls, so each call has to judge the file afresh. INI files are
 * tested on text in memory.
 */
#include "platform/files.h"

#include "platform/encodings.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "tests/support/mutator.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zento::test {
namespace {

using Files = SandboxTest;
using Secrets = SandboxTest;

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNoLitter)
{
    const QString path = sandbox.path("report.txt");
    write_file(path, "old");
    // One round for each stage of a write. Whichever stage fails, the old content must stay whole,
    // which means that the new text is prepared beside the file and not in it.
    for (const auto failing :
         {FileOperation::Create, FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
        set_file_fault_hook([=](FileOperation operation, const QString&) { return operation == failing ? ENOSPC : 0; });
        EXPECT_THROW(write_file(path, "new"), Failure);
        EXPECT_EQ(read_file(path), "old");
        // Hidden files are listed too, so that a temporary file left behind would be noticed.
        EXPECT_EQ(QDir(sandbox.home()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.txt"});
    }
}

TEST_F(Files, APrivateFileStaysPrivateWhenReplaced)
{
    const QString path = sandbox.path("settings.ini");
    write_file(path, "old", FileAccess::OwnerOnly);
    // Asks for no particular access. The privacy has to come from the file that is being replaced.
    write_file(path, "new");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Files, AWriteNeverReplacesADeviceAPipeOrAFolder)
{
    const QString pipe = sandbox.path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    // A link to the pipe must be judged by what it leads to, not by being a link.
    QFile::link(pipe, sandbox.path("link"));
    make_folder(sandbox.path("folder"));
    for (const char* name : {"pipe", "link", "folder"}) {
        try {
            // Nobody reads from the pipe, so an ordinary open for writing would wait here for ever
            // instead of failing.
            write_file(sandbox.path(name), "export");
            ADD_FAILURE() << name;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), not_a_file) << name;
        }
    }
    write_file(sandbox.path("staged"), "export");
    // Putting a finished file in place must be refused as well, as a rename would simply remove
    // the pipe. The staged file remains, as the listing below shows.
    EXPECT_THROW(replace_file(sandbox.path("staged"), pipe), Failure);
    struct stat status;
    EXPECT_TRUE(::stat(QFile::encodeName(pipe), &status) == 0 && S_ISFIFO(status.st_mode));
    // QDir::System is needed for the pipe to be listed at all.
    EXPECT_EQ(QDir(sandbox.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"folder", "link", "pipe", "staged"}));
}

TEST_F(Files, MovingNeverOverwritesAndCrossesFileSystemsByCopy)
{
    const QString source = sandbox.path("a");
    write_file(source, "readings");
    write_file(sandbox.path("b"), "other");
    EXPECT_THROW(move_file(source, sandbox.path("b")), Failure);

    bool disk_full = true;
    // EXDEV is what a rename between two file systems returns, so the move has to copy. The hook
    // holds disk_full by reference, so the assignment further down lets the same hook pass the
    // writes.
    set_file_fault_hook([&](FileOperation operation, const QString&) {
        return operation == FileOperation::Rename ? EXDEV : operation == FileOperation::Write && disk_full ? ENOSPC : 0;
    });
    EXPECT_THROW(move_file(source, sandbox.path("c")), Failure);
    // After the failed copy the source is still there and no half-written c is left.
    EXPECT_EQ(QDir(sandbox.home()).entryList(QDir::Files), QStringList({"a", "b"}));

    disk_full = false;
    move_file(source, sandbox.path("c"));
    EXPECT_EQ(read_file(sandbox.path("c")), "readings");
    EXPECT_FALSE(QFile::exists(source));
}

TEST(Ini, ReadsTheDialectAndKeepsWhatItDoesNotChange)
{
    // The sample has a semicolon, a backslash and an equals sign within a value, a key that occurs
    // twice in different case, a quoted value with spaces at its ends, and a line without an
    // equals sign.
    IniFile file(
        "; note\r\n[Main]\r\nList = a,b;c\\d=e \r\nLIST=second\r\nPadded=\" x \"\r\n\r\n[Other]\r\nrubbish\r\n");
    // Case does not count in names, the first of two equal keys wins, and spaces round an unquoted
    // value are dropped.
    EXPECT_EQ(file.value("MAIN", "list"), "a,b;c\\d=e");
    EXPECT_EQ(file.value("MAIN", "PADDED"), " x ");
    EXPECT_FALSE(file.value("Other", "List"));
    EXPECT_TRUE(file.is_damaged());

    // A line break would start a new line, and here even a section, so it becomes a space. The
    // space at the end makes the quotes necessary.
    file.set_value("main", "New", "one\n[Two] ");
    file.set_value("main", "List", "1");
    // The first List changes and the second stays, the new key goes before the blank line that
    // ends its section, and CR LF becomes LF.
    EXPECT_EQ(file.text(),
              "; note\n[Main]\nList=1\nLIST=second\nPadded=\" x \"\nNew=\"one [Two] \"\n\n[Other]\nrubbish\n");
}

TEST(Ini, ADamagedFileStillTakesAValueAndKeepsTheOthers)
{
    // Contains odd lines from the start: an empty section name, an empty key, a lone quote and a
    // doubled equals sign.
    const QByteArray sound = "; note\r\n[Main]\r\nA=1\r\nB = \" K\xC3\xBChl \"\r\n\r\n[]\n=\n[Other]\nA='\nC==[x]\n";
    Mutator mutator(1);
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        const IniFile before(decode_text_file(mutator.mutated(mutator.mutated(sound))));
        IniFile changed = before;
        // Quotes and outer spaces belong to the value, so it comes back whole only if writing and
        // reading agree on quoting.
        changed.set_value("Main", "Written", " 'value' ");

        const IniFile after(changed.text());
        ASSERT_EQ(after.value("Main", "Written"), " 'value' ");
        for (const QString& section : before.sections()) {
            // Compares through the text as written, so a damaged line that swallowed or shadowed a
            // neighbour after the change would show up here.
            for (const QString& key : before.keys(section))
                ASSERT_EQ(after.value(section, key), before.value(section, key).value());
        }
    }
}

TEST_F(Secrets, HashesAreSaltedAndMatchOnlyTheirPassword)
{
    const QString stored = hash_password("Kühlraum");
    EXPECT_TRUE(password_matches("Kühlraum", stored));
    EXPECT_FALSE(password_matches("kühlraum", stored));
    EXPECT_FALSE(password_matches("Kühlraum", stored.chopped(2)));
    // The salt differs each time, so two hashes of one password differ. They can be compared only
    // through password_matches.
    EXPECT_NE(hash_password("Kühlraum"), stored);
}

TEST_F(Secrets, AProtectedTextNeedsItsPrivateKeyAndDetectsTampering)
{
    const QString stored = protect("123456789");
    EXPECT_EQ(unprotect(stored), "123456789");

    QString altered = stored;
    // Exchanges A and B, so the character is certain to change whatever it was.
    altered[20] = altered[20] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(unprotect(altered));

    const QString key = config_folder() + "/secret.key";
    EXPECT_FALSE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther));
    // The stored text depends on this file: once it is gone, the text cannot be read again.
    remove_file(key);
    EXPECT_FALSE(unprotect(stored));
}

TEST_F(Secrets, TheUsersKeysOverrideTheShippedOnesOnlyWhileNoOneElseMayWriteThem)
{
    // Read while the user has no keys file, as the value to expect whenever that file is refused.
    const QString shipped = built_in_key("ONEWIRE", "ENGINEERING_PASSWORD");
    EXPECT_FALSE(shipped.isEmpty());
    const QString keys = config_folder() + "/keys.ini";
    make_folder(config_folder());
    write_file(keys, "[ONEWIRE]\nENGINEERING_PASSWORD=1\n[SECURITY]\nMASTER_CODE=86421357\n");

    // Write access for the group, for others or for both. One such bit is enough to refuse the
    // whole file.
    for (const mode_t mode : {0620, 0602, 0666, 0660}) {
        ::chmod(QFile::encodeName(keys), mode);
        EXPECT_EQ(built_in_key("ONEWIRE", "ENGINEERING_PASSWORD"), shipped) << std::oct << mode;
        EXPECT_EQ(built_in_key("SECURITY", "MASTER_CODE"), "") << std::oct << mode;
        EXPECT_EQ(refused_keys_file(), keys);
    }

    ::chmod(QFile::encodeName(keys), 0644);
    // At 0644 others may read the file but not write it, so its values count, and reading it also
    // takes their access away.
    EXPECT_EQ(built_in_key("ONEWIRE", "ENGINEERING_PASSWORD"), "1");
    EXPECT_EQ(refused_keys_file(), "");
    EXPECT_FALSE(QFile::permissions(keys) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Secrets, ASettingsFileThatIsALinkIsTrustedOnlyWhenItLeadsToAPrivateFileOfTheUsers)
{
    make_folder(config_folder());
    const QString keys = config_folder() + "/keys.ini";
    const QString settings = config_folder() + "/user.ini";
    const QString target = sandbox.path("dotfiles/settings.ini");
    make_folder(QFileInfo(target).path());
    // Serves as keys file and as settings file at once, as both links lead to the same target.
    const QByteArray contents = "[ONEWIRE]\nENGINEERING_PASSWORD=1\n[Table]\nShow_Table=1\n";
    write_file(target, contents);
    ASSERT_TRUE(QFile::link(target, keys));
    ASSERT_TRUE(QFile::link(target, settings));

    ::chmod(QFile::encodeName(target), 0600);
    EXPECT_EQ(built_in_key("ONEWIRE", "ENGINEERING_PASSWORD"), "1");
    EXPECT_EQ(user_setting("Table", "Show_Table"), "1");

    // Not one that others may read either: Zento makes its own files private, but changes nothing through a link.
    ::chmod(QFile::encodeName(target), 0644);
    EXPECT_NE(built_in_key("ONEWIRE", "ENGINEERING_PASSWORD"), "1");
    EXPECT_EQ(refused_keys_file(), keys);
    EXPECT_EQ(user_setting("Table", "Show_Table"), "");
    EXPECT_EQ(refused_user_settings_file(), settings);
    // A refused file is not written either. The checks after this one show that neither the
    // content nor the mode of the target has changed.
    EXPECT_FALSE(set_user_setting("Table", "Show_Table", "0"));
    EXPECT_EQ(read_file(target), contents);
    EXPECT_EQ(QFileInfo(target).permissions() & QFile::ReadOther, QFile::ReadOther);

    // Nor one of someone else's, such as root's /etc/hostname.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
    }
    // Root owns the usual system files, so as root the target given to another user above is taken
    // instead. It is private by its mode, which leaves the owner as the reason to refuse it.
    const QString foreign = ::geteuid() == 0 ? target : "/etc/passwd";
    ::chmod(QFile::encodeName(target), 0600);
    for (const QString& link : {keys, settings}) {
        remove_file(link);
        ASSERT_TRUE(QFile::link(foreign, link));
        EXPECT_EQ(private_file_trust(link), FileTrust::Refused) << link.toStdString();
    }
}

TEST_F(Secrets, AKeyFileThatOthersMayReadIsMadePrivateAndOneThatTheyMayWriteIsNeverUsed)
{
    // Protecting and sealing make sure that the key file exists before its content and mode are
    // examined.
    const QString stored = protect("123456789");
    const QByteArray sealed = seal("level 3");
    const QString key = config_folder() + "/secret.key";
    const QByteArray contents = read_file(key);

    ::chmod(QFile::encodeName(key), 0644);
    EXPECT_EQ(unprotect(stored), "123456789");
    EXPECT_FALSE(QFile::permissions(key) & (QFile::ReadGroup | QFile::ReadOther));

    // Others could have put in a key of their own. Reading then gives nothing, and new secrets are
    // refused rather than made with that key.
    for (const mode_t mode : {0620, 0602, 0666}) {
        ::chmod(QFile::encodeName(key), mode);
        EXPECT_FALSE(unprotect(stored)) << std::oct << mode;
        EXPECT_FALSE(existing_seal("level 3"));
        EXPECT_THROW(protect("1"), Failure);
        EXPECT_THROW(seal("level 3"), Failure);
        // The key must not be replaced by a new one, or everything protected with it would be
        // lost.
        EXPECT_EQ(read_file(key), contents);
    }
    ::chmod(QFile::encodeName(key), 0600);
    // With the mode put right the old key works again. The same text gives the same seal and
    // another text a different one.
    EXPECT_EQ(existing_seal("level 3"), sealed);
    EXPECT_NE(seal("level 1"), sealed);
}

} // namespace
} // namespace zento::test
