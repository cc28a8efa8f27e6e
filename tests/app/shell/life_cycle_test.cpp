/*
 * Checks how the program starts and ends: taking the instance lock, preparing its folders, reading
 * its settings, and letting the main window close or not. A typical test lays out the files a
 * start would find, queues the messages and dialogs it should raise, and then calls `start()`,
 * `start_for_the_first_time()` or `take_lock()`. The queueing has to come first, because those
 * messages and dialogs appear while the call is still running. Several tests start more than once
 * over the same folder, so what one start leaves behind is what the next one finds.
 */
#include "app/core/device_busy.h"
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/shell/instance_lock.h"
#include "app/shell/windows/life_cycle.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ports.h"
#include "platform/process_safety.h"
#include "platform/user_settings.h"
#include "tests/support/shell/main_window_test.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSysInfo>

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

using enum MenuItem;
using testing::HasSubstr;
using LifeCycle = MainWindowTest;

/// Takes the lock of a second start, as the program does, and lets it go again.
bool take_lock()
{
    // The lock lives only as long as this call, so a test can call it again and again, each time
    // as a fresh start.
    InstanceLock lock;
    return take_instance_lock(lock);
}

// Takes `lock` as an earlier version did, in a process that then ends without letting it go.
void leave_lock_as_an_earlier_version_crashed(const QString& lock)
{
    // The lock has to name a process that has really ended, so a child takes it and the parent
    // reaps the child before going on.
    const pid_t crashed = fork();
    if (crashed == 0) {
        QLockFile earlier(lock);
        // `_exit` runs no destructors, so the QLockFile never removes its file, just as in a
        // crash. The exit code tells the parent whether the lock was taken, 0 for yes.
        _exit(earlier.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // A failed ASSERT only leaves this helper, not the test, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(waitpid(crashed, &status, 0), crashed);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(lock));
}

// A graph window that refuses to unload until `may_close` is set. It counts how often it was
// asked, so a test can tell a refusal by the graph from one made before the graph was reached.
class UnsavedGraph : public ChildForm {
public:
    UnsavedGraph() : ChildForm("frmNewGraph", Frame::Maximised) {}
    bool may_close = false;
    int questions = 0;

private:
    bool can_unload() override
    {
        ++questions;
        return may_close;
    }
};

TEST_F(LifeCycle, FirstStartPreparesTheDataFolder)
{
    // A temporary file and a log from an earlier run are there already: the start must clear the
    // first and begin the second afresh.
    make_folder(program_folder() + "/TEMP");
    write_file(program_folder() + "/TEMP/left.tmp", "x");
    write_file(log_file_path(), "the last run");

    dialogs.expect<DialogForm>([](DialogForm& dialog) { EXPECT_EQ(dialog.name(), "frmSoftware_Password"); });
    ASSERT_TRUE(start_for_the_first_time());

    for (const char* name : {"RMA", "1wire", "Res", "TEMP", "Logger Files/Archive", "Logger Files/Bad Files"})
        EXPECT_TRUE(QFileInfo(program_folder() + '/' + name).isDir()) << name;
    EXPECT_FALSE(QFileInfo::exists(program_folder() + "/TEMP/left.tmp"));
    EXPECT_EQ(Read_Ini_String(Main_Ini_File(), "APPLICATION", "VERSION"), "V4.1.46");
    const QByteArray log = read_file(log_file_path());
    // Only the first line is looked at, so text kept from the last run at the head of the log
    // would fail here.
    EXPECT_THAT(log.left(log.indexOf('\n')).toStdString(), HasSubstr("Zento File Created"));
    EXPECT_TRUE(loaded_forms().isEmpty());

    choose(mnuProgram_Exit);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LifeCycle, AFirstStartSpeaksTheDesktopsLanguageUntilAnotherIsChosen)
{
    // From the first window on, which asks for a password before the settings are read.
    const auto password_in = [this](const char* language) {
        // The handler runs while the password dialog is up, so it sees the language in force at
        // that moment. For "ger" the path must end in Zento_ger_4_0_4.ini.
        dialogs.expect<DialogForm>([language](DialogForm& dialog) {
            EXPECT_EQ(dialog.name(), "frmSoftware_Password");
            EXPECT_TRUE(Get_Language_Ini_Path().endsWith(QString("Zento_%1_4_0_4.ini").arg(language)))
                << Get_Language_Ini_Path().toStdString();
        });
    };
    QLocale::setDefault(QLocale("de_DE"));
    password_in("ger");
    ASSERT_TRUE(start_for_the_first_time());
    EXPECT_EQ(Software_Settings.language_offset, GERMAN);
    EXPECT_EQ(window->action(mnuProgram_Exit).text().remove('&'), "Beenden");

    // The language chosen then stays, whatever the desktop speaks.
    configure("MAIN_CONFIG", "LANGUAGE", QString::number(FRENCH));
    // The desktop now speaks Portuguese while the stored setting says French. Both the password
    // dialog and the settings must follow the stored one.
    QLocale::setDefault(QLocale("pt_PT"));
    password_in("fra");
    ASSERT_TRUE(start_for_the_first_time());
    EXPECT_EQ(Software_Settings.language_offset, FRENCH);
}

TEST_F(LifeCycle, StartsInEveryLanguageAndInForeignLocales)
{
    configure("MAIN_CONFIG", "COMPANY_NAME", "Acme");
    // Dutch, French and Portuguese are paired with Thai, Egyptian and Korean locales, so the title
    // can only be right if it follows the setting and not the locale.
    const std::tuple<LanguageOffset, const char*, const char*> cases[] = {{ENGLISH, "en_US", "Zento for Acme"},
                                                                          {DUTCH, "th_TH", "Zento voor Acme"},
                                                                          {FRENCH, "ar_EG", "Zento pour Acme"},
                                                                          {GERMAN, "de_CH", "Zento für Acme"},
                                                                          {PORTUGUESE, "ko_KR", "Zento para Acme"}};
    for (const auto& [language, locale, title] : cases) {
        configure("MAIN_CONFIG", "LANGUAGE", QString::number(language));
        QLocale::setDefault(QLocale(locale));
        ASSERT_TRUE(start()) << locale;
        EXPECT_EQ(window->windowTitle(), title);
    }
}

TEST_F(LifeCycle, SecondInstanceIsTurnedAwayUntilTheFirstEnds)
{
    {
        // `first` holds the lock until the inner block ends. The same call that fails inside the
        // block must then succeed after it.
        InstanceLock first;
        ASSERT_TRUE(take_instance_lock(first));
        messages.expect("Application is already open!\n\nThis instance will now be closed.");
        EXPECT_FALSE(take_lock());
        // The log belongs to the instance already running, so a start that is turned away must not
        // have created one.
        EXPECT_FALSE(QFileInfo::exists(log_file_path()));
    }
    EXPECT_TRUE(take_lock());
}

TEST_F(LifeCycle, ALockThatAPowerCutOrAnotherMachineLeftNeverKeepsZentoFromStarting)
{
    const QString lock = program_folder() + "/Zento.lock";
    make_folder(program_folder());
    // None of these is a usable lock record, and each is taken over with no question queued. The
    // length 4 is needed because a plain string would end at its first zero byte.
    for (const QByteArray& left : {QByteArray(), QByteArray("\0\0\0\0", 4), QByteArray("garbled")}) {
        write_file(lock, left);
        EXPECT_TRUE(take_lock()) << left.toHex().toStdString();
    }

    remove_file(lock);
    // The holder ran on this machine and has ended, which can be found out without the user, so no
    // message is queued.
    ASSERT_NO_FATAL_FAILURE(leave_lock_as_an_earlier_version_crashed(lock));
    EXPECT_TRUE(take_lock());

    // Only the user can tell whether the Zento of another machine is still running.
    write_file(lock, "4242\nfreezer-pc\n00000000-0000-0000-0000-000000000000 1\n0123456789abcdef\n");
    // Answering No leaves the lock as it was, so the next start asks the same question again, and
    // Yes then takes it over.
    messages.expect("Zento may already be open with this data folder on freezer-pc", Answer::No);
    EXPECT_FALSE(take_lock());
    messages.expect("Zento may already be open with this data folder on freezer-pc", Answer::Yes);
    EXPECT_TRUE(take_lock());

    // A pipe is never opened, which would wait for ever.
    remove_file(lock);
    ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
    messages.expect(lock + " is not an ordinary file");
    EXPECT_FALSE(take_lock());
    remove_file(lock);

    // A lock whose holder cannot be judged from here never makes a start wait: the user says whether it has gone.
    const QByteArray here = QSysInfo::machineHostName().toUtf8();
    // The parent process is alive but is not a second start. Process number 1 always exists, and
    // `kill` reads 0 as the caller's own group and -1 as every process it may signal, so neither
    // of those names a single holder.
    for (const QByteArray& number :
         {QByteArray::number(getppid()), QByteArray("0"), QByteArray("-1"), QByteArray("1")}) {
        write_file(lock, number + '\n' + here + '\n');
        messages.expect("Zento may already be open with this data folder", Answer::Yes);
        EXPECT_TRUE(take_lock()) << number.toStdString();
    }
    // Root can read a file whatever its mode, so a lock made unreadable by mode 0 can only be
    // tried as another user.
    if (geteuid() != 0) {
        write_file(lock, "4242\n");
        ASSERT_EQ(chmod(QFile::encodeName(lock).constData(), 0), 0);
        messages.expect("Zento may already be open with this data folder", Answer::Yes);
        EXPECT_TRUE(take_lock());
    }
    const QByteArray at = QFile::encodeName(lock);
    // A folder and a dangling link in the lock's place. The link must be judged by itself and not
    // by its missing target. `unlink` removes the link and `rmdir` the folder; the call that does
    // not fit simply fails, so both run each time.
    for (const auto& make : std::initializer_list<std::function<int()>>{
             [&] { return mkdir(at.constData(), 0755); }, [&] { return symlink("/nowhere", at.constData()); }}) {
        ASSERT_EQ(make(), 0);
        messages.expect(lock + " is not an ordinary file");
        EXPECT_FALSE(take_lock());
        ::unlink(at.constData());
        ::rmdir(at.constData());
    }
}

TEST_F(LifeCycle, ALockLeftBehindWhoseGuardCannotBeTakenIsToldWithWhy)
{
    const QString lock = program_folder() + "/Zento.lock";
    const QString guard = program_folder() + "/.lock-guard";
    make_folder(program_folder());
    // A folder standing where the guard file belongs makes the guard impossible to take, until it
    // is removed further down.
    ASSERT_TRUE(QDir().mkdir(guard));
    const QString told = "The lock " + lock + " was left behind by a Zento that is no longer running";
    const QString why = guard + ": it is not an ordinary file";

    ASSERT_NO_FATAL_FAILURE(leave_lock_as_an_earlier_version_crashed(lock));
    messages.expect(told);
    EXPECT_FALSE(take_lock());
    EXPECT_THAT(messages.shown.back().text.toStdString(), HasSubstr(why.toStdString()));
    // Without the guard the old lock must stay in place, even though its holder is known to have
    // gone.
    EXPECT_TRUE(QFileInfo::exists(lock));

    // One that only the user can judge, who says that its Zento has gone.
    write_file(lock, "4242\nfreezer-pc\n00000000-0000-0000-0000-000000000000 1\n0123456789abcdef\n");
    // Two messages come in turn: the question whether the other Zento has gone, and then, despite
    // the Yes, the report that the lock could not be taken over.
    messages.expect("Zento may already be open with this data folder on freezer-pc", Answer::Yes);
    messages.expect(told);
    EXPECT_FALSE(take_lock());
    EXPECT_THAT(messages.shown.back().text.toStdString(), HasSubstr(why.toStdString()));
    EXPECT_TRUE(read_file(lock).startsWith("4242\nfreezer-pc\n"));

    // With the obstacle gone, the same lock file and the same answer lead to a successful start,
    // so the failed attempts did no lasting harm.
    ASSERT_TRUE(QDir().rmdir(guard));
    messages.expect("Zento may already be open with this data folder on freezer-pc", Answer::Yes);
    EXPECT_TRUE(take_lock());
}

TEST_F(LifeCycle, UnusableLoggerFolderEndsTheProgram)
{
    make_folder(program_folder());
    // An ordinary file at the folder's path makes creating the folder fail for any user, root
    // included, which withdrawn permissions would not.
    write_file(default_logger_file_folder(), "a file in the folder's place");
    messages.expect("Error creating Tag File Directory.");
    messages.expect("You do not have write access");
    EXPECT_FALSE(start());
}

TEST_F(LifeCycle, AnUnusableLoggerFolderIsToldInTheUsersLanguage)
{
    configure("MAIN_CONFIG", "LANGUAGE", QString::number(GERMAN));
    make_folder(program_folder());
    write_file(default_logger_file_folder(), "a file in the folder's place");
    // The default folder is made before the settings have been read, but in the language chosen.
    messages.expect("Fehler beim Anlegen des Ordners für Loggerdateien.");
    messages.expect("Sie haben keine Schreibrechte");
    EXPECT_FALSE(start());
}

TEST_F(LifeCycle, DamagedSettingsAreReportedAndUnreadableOnesLeftAlone)
{
    make_folder(config_folder());
    // The line with control characters is reported, but the company name before it must still be
    // read.
    write_file(Main_Ini_File(), "[MAIN_CONFIG]\nCOMPANY_NAME=Acme\n\x01\x02 rubbish\n");
    messages.expect("cannot be understood");
    ASSERT_TRUE(start());
    EXPECT_EQ(Software_Settings.company_name, "Acme");

    const QByteArray before = read_file(Main_Ini_File());
    // The hook returns an errno value to make an operation fail and 0 to let it through. Here only
    // reading the main settings file fails.
    set_file_fault_hook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Read && path == Main_Ini_File() ? EIO : 0;
    });
    messages.expect("Zento.ini");
    EXPECT_FALSE(start_for_the_first_time());
    // The hook has to go before the comparison below, which reads the same file and would
    // otherwise fail too.
    set_file_fault_hook({});
    EXPECT_EQ(read_file(Main_Ini_File()), before);
}

TEST_F(LifeCycle, AKeysFileThatOthersMayChangeIsNamedAndNotUsed)
{
    const QString keys = config_folder() + "/keys.ini";
    make_folder(config_folder());
    write_file(keys, "[SECURITY]\nMASTER_CODE=86421357\n");
    // Write permission for the group is enough to make the file one that others may change.
    QFile::setPermissions(keys, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    configure("MAIN_CONFIG", "LANGUAGE", QString::number(DUTCH));
    messages.expect("Andere gebruikers kunnen dit bestand wijzigen");
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.shown.back().text.endsWith(keys));
    // The log is written in English even though the message to the user was in Dutch.
    EXPECT_TRUE(read_file(log_file_path()).contains("so it is not used"));
}

TEST_F(LifeCycle, AKeyFileThatOthersMayChangeIsNamedAndNotUsed)
{
    // The first start creates the key, so that there is something whose permissions can be opened
    // up before the second.
    ASSERT_TRUE(start());
    const QString key = config_folder() + "/secret.key";
    const QByteArray contents = read_file(key);
    QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    configure("MAIN_CONFIG", "LANGUAGE", QString::number(GERMAN));

    messages.expect("Andere Benutzer können diese Schlüsseldatei ändern");
    ASSERT_TRUE(start());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.endsWith(key));
    EXPECT_TRUE(read_file(log_file_path()).contains("so it is not used"));
    // With its key refused, the program falls back to the level that guards both configuration and
    // issue, and it leaves the key file unchanged instead of writing a new one.
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    EXPECT_EQ(read_file(key), contents);
}

TEST_F(LifeCycle, WhatZentoMakesIsNotOpenToOthersWhateverTheUmask)
{
    // With a umask of 0 nothing is masked by the environment, so tight permissions can only come
    // from the program. The umask belongs to the whole process, hence the guard that puts it back.
    const mode_t inherited = ::umask(0);
    const auto restore = qScopeGuard([&] { ::umask(inherited); });
    keep_new_files_from_others();
    ASSERT_TRUE(start());
    set_user_setting("Table", "Show_Table", "1");
    assign_com_port(7, "/dev/ttyS9");
    make_folder(Software_Settings.logger_file_folder + "/Temp");
    write_file(Software_Settings.logger_file_folder + "/Temp/A.SDB", "x");

    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(config_folder()), &status), 0);
    // ALLPERMS also covers the set-id and sticky bits, so the match is exact: 0700 for the folder
    // and 0600 for each file below.
    EXPECT_EQ(status.st_mode & ALLPERMS, S_IRWXU);
    for (const char* name : {"Zento.ini", "user.ini", "ports.ini", "secret.key"}) {
        ASSERT_EQ(::stat(QFile::encodeName(config_folder() + '/' + name), &status), 0) << name;
        EXPECT_EQ(status.st_mode & ALLPERMS, S_IRUSR | S_IWUSR) << name;
    }
    // In the program folder others may read but not write. `lstat` looks at each entry itself, not
    // at what a link points to.
    for (QDirIterator entries(program_folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        const QString path = entries.next();
        ASSERT_EQ(::lstat(QFile::encodeName(path), &status), 0);
        EXPECT_FALSE(status.st_mode & S_IWOTH) << path.toStdString();
    }
}

TEST_F(LifeCycle, SettingsThatOthersMayChangeAreRefusedAndNamed)
{
    const auto open_to_group = [](const QString& path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    };
    assign_com_port(7, "/dev/ttyS9");
    open_to_group(config_folder() + "/ports.ini");
    messages.expect("does not use its port assignments");
    ASSERT_TRUE(start());
    EXPECT_TRUE(messages.shown.back().text.endsWith(config_folder() + "/ports.ini"));
    // The stored assignment of /dev/ttyS9 is ignored, and port 7 has /dev/ttyUSB2 instead.
    EXPECT_EQ(com_port_device(7), "/dev/ttyUSB2");
    // Saving a new assignment would rewrite the file with its doubtful contents, so it is refused
    // as well.
    EXPECT_THROW(assign_com_port(8, "/dev/ttyS9"), Failure) << "nor is it taken over";

    // Removing the ports file leaves the main settings as the one file open to the group. Doubtful
    // ports are merely ignored, but doubtful main settings stop the start.
    remove_file(config_folder() + "/ports.ini");
    open_to_group(Main_Ini_File());
    messages.expect("so Zento does not start");
    EXPECT_FALSE(start_for_the_first_time());
    EXPECT_TRUE(read_file(log_file_path()).contains("so Zento does not start"));
}

TEST_F(LifeCycle, ASecurityRecordThatWasChangedOutsideIsToldAndOffersNoNewPassword)
{
    ASSERT_TRUE(start());
    // Emptying one value of the record that the first start wrote is enough for the change to be
    // noticed. No password dialog is queued for the start that follows.
    configure("SEC", "SETTING_A", "");
    messages.expect("changed outside Zento");
    ASSERT_TRUE(start_for_the_first_time());
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
}

TEST_F(LifeCycle, SettingsThatCannotBeWrittenGiveOneWarning)
{
    ASSERT_TRUE(start());
    clock.set_now(clock.now() + 1);
    // Only the rename onto the settings file fails, as on a read-only file system. Reading still
    // works, so the program starts with its settings and gives a single warning.
    set_file_fault_hook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Rename && path == Main_Ini_File() ? EROFS : 0;
    });
    messages.expect("could not be saved");
    EXPECT_TRUE(start_for_the_first_time());
    EXPECT_TRUE(is_available(MenuItem::mnuOpen_Tag_File));
}

TEST_F(LifeCycle, ClosingIsRefusedBeforeTheGraphIsTouched)
{
    ASSERT_TRUE(start());
    auto* graph = show_form<UnsavedGraph>();

    {
        // Each busy object lasts for its own block. A busy store is explained to the user, while
        // for a busy device no message is queued.
        const StoreBusy busy;
        messages.expect("critical database access");
        EXPECT_FALSE(window->close());
    }
    {
        const DeviceBusy busy;
        EXPECT_FALSE(window->close());
    }
    // The graph was not asked in either case, so the user is not made to decide about unsaved work
    // for a close that cannot happen.
    EXPECT_EQ(graph->questions, 0);

    EXPECT_FALSE(window->close());
    EXPECT_TRUE(graph->isVisible());
    graph->may_close = true;
    EXPECT_TRUE(window->close());
    // Only the last two attempts reached the graph: one it refused and one it allowed.
    EXPECT_EQ(graph->questions, 2);
}

} // namespace
} // namespace zento::test
