/*
 * Checks how a start of the program treats security settings and files that were changed while it
 * was not looking. The usual path is to start once, save a password, a level or a pass-code
 * through the normal calls, alter the files directly and start again. Expected messages and
 * password windows are queued before that second start; the log, the security level and the
 * accepted passwords are examined after it. Helpers take and restore a snapshot of the
 * configuration folder, find a file that is not the user's, and write the administrator's file.
 */
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/windows/form.h"
#include "app/core/windows/password_window.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/secrets.h"
#include "tests/support/shell/main_window_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace zento::test {
namespace {

using SecurityStart = MainWindowTest;

// Differs from the 24681357 that the tests save, so a run that took over the planted number can be
// told from one that did not.
constexpr int planted_passcode = 13572468;

// Takes the folder's contents by file name, hidden files included. Subfolders are not covered, so
// put_back() would not bring them back.
std::map<QString, QByteArray> config_files()
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(config_folder()).entryList(QDir::Files | QDir::Hidden))
        files[name] = read_file(config_folder() + '/' + name);
    return files;
}

// Empties the folder before writing, so that files added by an earlier case, or a link left in
// place of Zento.ini, are gone as well. The files are written for the owner only, since wider
// permissions could raise messages of their own.
void put_back(const std::map<QString, QByteArray>& files)
{
    QDir(config_folder()).removeRecursively();
    make_folder(config_folder());
    for (const auto& [name, contents] : files)
        write_file(config_folder() + '/' + name, contents, FileAccess::OwnerOnly);
}

// Writes the value directly, past Save_Software_Password() and Save_Security_Level(), as an edit
// of the ini file by hand would.
void set_sec(const char* key, const QString& value)
{
    ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), "SEC", key, value));
}

// Uses stat(), which follows links, so for a link it gives the mode of the file that the link
// leads to. ALLPERMS drops the file type, so the result compares with a plain 0644.
mode_t mode_of(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & ALLPERMS;
}

/// A file that the user does not keep, such as /etc/hostname: root's, and open for all to read. To root, every
/// file of root's is its own, and one that others may read is not what Zento makes.
QString foreign_file(const Sandbox& sandbox)
{
    // The fallback also belongs to root and is readable by all, for systems that have no
    // /etc/hostname.
    if (::geteuid() != 0)
        return QFileInfo::exists("/etc/hostname") ? "/etc/hostname" : "/etc/passwd";
    QString path = sandbox.path("etc/hostname");
    make_folder(QFileInfo(path).path());
    write_file(path, "loggers-pc\n");
    // The bits come to 0644 and are set explicitly, so the umask of the run does not decide them.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

// Prepares one configuration in two stages and then runs every edit against it. The earlier stage
// has the password Former and security off; the installed one has Secret, the level that guards
// configuration and issuing, and an encrypted pass-code. Values from the earlier stage are kept
// because the first two edits put them back.
TEST_F(SecurityStart, NoEditOfTheUsersFilesLowersSecurityUntold)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(Save_Software_Password("Former"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    const QString earlier_password = Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_A");
    const QString earlier_level = Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_B");
    const QByteArray earlier_ini = read_file(Main_Ini_File());
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION_AND_ISSUE));
    ASSERT_TRUE(Save_Config(24681357));
    const std::map<QString, QByteArray> installed = config_files();
    const QString foreign = foreign_file(sandbox);
    // Contents and mode are noted here and compared after each case: a write or a change of
    // permissions through the link in the last case would show up in them.
    const QByteArray foreign_contents = read_file(foreign);
    const mode_t foreign_mode = mode_of(foreign);

    // One edit and what the next start has to make of it. The level and the password are checked
    // only where the program starts, and a level of SECURITY_OFF also means that the window for a
    // new password opens.
    struct Edit {
        const char* name;
        std::function<void()> edit;
        QStringList told; ///< at start-up, in this order
        const char* logged;
        SecurityLevel level;
        const char* accepted = nullptr; ///< the one password that still counts
        bool starts = true;
    };
    const QString key = config_folder() + "/secret.key";
    const QString changed = "changed outside Zento";
    // Choosing a new password leaves security off, so the user is told how to switch it on.
    const QString reset =
        "security was reset: the key file and the stored security level have been removed from the "
        "configuration folder. No stored password counts, and security is off: choose a new password, "
        "then switch security on again with \"Enable Security\"";
    const Edit edits[] = {
        {"an earlier SETTING_A and SETTING_B put back",
         [&] {
             // Zento wrote both values itself, so their form is right and only their age gives
             // them away. The installed level stays in force, and neither Former nor Secret is
             // accepted afterwards.
             set_sec("SETTING_A", earlier_password);
             set_sec("SETTING_B", earlier_level);
         },
         {changed},
         "put back from an earlier copy",
         SECURITY_CONFIGURATION_AND_ISSUE},
        {"an earlier Zento.ini put back",
         [&] { write_file(Main_Ini_File(), earlier_ini, FileAccess::OwnerOnly); },
         {changed},
         "put back from an earlier copy",
         SECURITY_CONFIGURATION_AND_ISSUE},
        {"secret.key removed, SETTING_B shortened and SETTING_A emptied",
         [&] {
             remove_file(key);
             set_sec("SETTING_B", "3");
             set_sec("SETTING_A", "");
         },
         {reset},
         "security was reset",
         SECURITY_OFF},
        {"secret.key and SETTING_B removed and SETTING_A the hash of a chosen password",
         [&] {
             remove_file(key);
             set_sec("SETTING_B", "");
             // A well-formed hash of a password that the editor knows. The reset must not let it
             // count, so Chosen has to fail below like the others.
             set_sec("SETTING_A", hash_password("Chosen"));
         },
         {reset},
         "security was reset",
         SECURITY_OFF},
        {"a plain number over the pass-code",
         [] {
             // Only the pass-code is touched, so the level and Secret go on counting.
             ASSERT_TRUE(
                 Write_Ini_String(Main_Ini_File(), "MAIN_CONFIG", "PASSCODE", QString::number(planted_passcode)));
         },
         {"not one that Zento encrypted"},
         "pass-code is not one that Zento encrypted",
         SECURITY_CONFIGURATION_AND_ISSUE,
         "Secret"},
        {"Zento.ini a link to a file that is not the user's",
         [&] {
             // The name has to be free first, as QFile::link() does not replace an existing file.
             remove_file(Main_Ini_File());
             ASSERT_TRUE(QFile::link(foreign, Main_Ini_File()));
         },
         {"so Zento does not start"},
         "so Zento does not start",
         SECURITY_CONFIGURATION_AND_ISSUE,
         nullptr,
         false},
    };

    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Gives each case the same starting point, whatever the one before removed, linked or
        // reset.
        put_back(installed);
        edit.edit();
        // The first two cases look for the same logged words, so text left from one would satisfy
        // the other.
        reset_log();
        for (const QString& text : edit.told)
            messages.expect(text);
        if (edit.level == SECURITY_OFF)
            dialogs.expect<frmSoftware_Password>(); // to choose a new password, which the user leaves
        ASSERT_EQ(start_for_the_first_time(), edit.starts);
        EXPECT_TRUE(read_file(log_file_path()).contains(edit.logged));

        EXPECT_EQ(read_file(foreign), foreign_contents);
        EXPECT_EQ(mode_of(foreign), foreign_mode);
        // A refused start leaves no running program whose level, passwords or pass-code could be
        // checked.
        if (!edit.starts)
            continue;
        EXPECT_EQ(Get_Security_Level(), edit.level);
        // After the pass-code edit only Secret equals the accepted password, so Former and Chosen
        // must fail. Where accepted is null, all three must fail.
        for (const QString password : {"Former", "Secret", "Chosen"})
            EXPECT_EQ(Check_Software_Password(password), password == edit.accepted) << password.toStdString();
        EXPECT_NE(run_passcode(), planted_passcode);
    }
}

TEST_F(SecurityStart, APreferencesFileThatLeadsToAFileThatIsNotTheUsersAloneIsNamedAndNotUsed)
{
    ASSERT_TRUE(start());
    const QString settings = config_folder() + "/user.ini";
    const QString shared = sandbox.path("shared.ini");
    write_file(shared, "[Table]\nShow_Table=1\n");
    QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    remove_file(settings);
    ASSERT_TRUE(QFile::link(shared, settings));

    messages.expect("Other users may change this settings file");
    ASSERT_TRUE(start());
    // The message names user.ini in the configuration folder, not the shared file that it leads
    // to.
    EXPECT_TRUE(messages.shown.back().text.endsWith(settings));
    // The shared file says Show_Table=1, so false here shows that its contents were not taken
    // over.
    EXPECT_FALSE(Software_Settings.show_table);
    // Still the mode set above: the start did not change the target's permissions through the
    // link.
    EXPECT_EQ(mode_of(shared), mode_t{0644});
}

// Replaces the administrator's file and gives it mode 0644, so that every account can read it and
// only its owner can change it.
void administer(const QString& contents)
{
    const QString path = administrator_security_file();
    make_folder(QFileInfo(path).path());
    write_file(path, contents.toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

TEST_F(SecurityStart, WhereTheAdministratorSetsSecurityNoAccountChoosesItsOwn)
{
    // The file gives both a level and a hashed password. The second half of the test leaves the
    // password out, and the file then no longer counts as usable.
    administer("[SEC]\nLEVEL=2\nSETTING_A=" + hash_password("Admin1") + "\n");
    ASSERT_TRUE(start_for_the_first_time()) << "no password window";
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);

    // At this level the configuration is guarded, and the password that opens it is the one from
    // the administrator's file.
    dialogs.expect<frmSoftware_Password>([](frmSoftware_Password& dialog) {
        dialog.findChild<QLineEdit*>("txtPassword")->setText("Admin1");
        dialog.findChild<QAbstractButton*>("cmdNExt")->click();
    });
    choose(MenuItem::mnuConfig);
    auto* config = find_form("frmConfig");
    ASSERT_TRUE(config);
    // The controls that would change the level or the password stay disabled even though the right
    // password was entered.
    for (const char* name : {"cmdEnable_Security", "cmdDisable_Security", "optPassword_Level0", "optPassword_Level1",
                             "cmdChange_SW_Password"})
        EXPECT_FALSE(config->findChild<QAbstractButton*>(name)->isEnabled()) << name;
    EXPECT_TRUE(config->findChild<QAbstractButton*>("optPassword_Level0")->isChecked());
    QStringList texts;
    for (const QLabel* label : config->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.join('\n').contains("Your administrator sets the security level"))
        << texts.join('\n').toStdString();
    config->findChild<QAbstractButton*>("cmdExit_Form")->click();

    // One that cannot be used is told, and guards everything.
    administer("[SEC]\nLEVEL=2\n");
    messages.expect("The administrator's security file cannot be used");
    ASSERT_TRUE(start_for_the_first_time());
    EXPECT_TRUE(messages.shown.back().text.endsWith(administrator_security_file()));
    EXPECT_TRUE(read_file(log_file_path()).contains("holds no hashed software password"));
    // The level is not the 2 that the file asks for but the stricter one, which guards issuing as
    // well.
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
}

TEST_F(SecurityStart, ALevelTakenOverFromTheReleaseBeforeIsToldAtStartUp)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(Save_Software_Password("Former"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    // Holds Former and security off. The two saves that follow make this copy out of date.
    const QByteArray earlier_ini = read_file(Main_Ini_File());
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION_AND_ISSUE));

    // An earlier copy put back beside a note in the form of the release before, which names no level, looks like
    // the update from that release.
    write_file(Main_Ini_File(), earlier_ini, FileAccess::OwnerOnly);
    // The note makes the difference: in the first test an earlier Zento.ini put back without it is
    // told as changed outside Zento.
    write_file(config_folder() + "/secret.form", "The seals under secret.key cover the password record.\n",
               FileAccess::OwnerOnly);
    reset_log();
    messages.expect("taken over the security level and the software password");
    ASSERT_TRUE(start_for_the_first_time());
    EXPECT_TRUE(read_file(log_file_path()).contains("noted as the last one"));

    // Once: from then on the level is noted.
    ASSERT_TRUE(start_for_the_first_time());
}

TEST_F(SecurityStart, APasscodeEncryptedBeforeAResetIsNotToldAsWrittenOverAlone)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION_AND_ISSUE));
    // Encrypts the pass-code with the present key. It stays in Zento.ini when that key is removed,
    // which is what the second message is about.
    ASSERT_TRUE(Save_Config(24681357));
    // The missing key together with the two emptied values leads to the reset, which is told first
    // and alone.
    remove_file(config_folder() + "/secret.key");
    set_sec("SETTING_B", "");
    set_sec("SETTING_A", "");
    messages.expect("security was reset");
    dialogs.expect<frmSoftware_Password>();
    ASSERT_TRUE(start_for_the_first_time());

    // The next start has the new key, which cannot read the pass-code that the one before encrypted.
    messages.expect("encrypted with a key file that has since been replaced");
    dialogs.expect<frmSoftware_Password>(); // still no password chosen
    ASSERT_TRUE(start_for_the_first_time());
}

TEST_F(SecurityStart, WhereTheAdministratorSetsSecurityAKeyFileThatOthersMayChangeIsStillTold)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(Save_Config(24681357));
    administer("[SEC]\nLEVEL=2\nSETTING_A=" + hash_password("Admin1") + "\n");
    const QString key = config_folder() + "/secret.key";
    // Adds group write to the permissions the key file already has, so nothing else about it
    // changes.
    QFile::setPermissions(key, QFile::permissions(key) | QFile::WriteGroup);

    messages.expect("Other users may change this key file");
    ASSERT_TRUE(start_for_the_first_time());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown.back().text.endsWith(key));
    EXPECT_FALSE(messages.shown.back().text.contains("software password")) << "the administrator's file sets that";
    EXPECT_TRUE(read_file(log_file_path()).contains(("Others may change " + key).toUtf8()));
    // The level comes from the administrator's file, so the doubtful key file has no influence on
    // it.
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
}

} // namespace
} // namespace zento::test
