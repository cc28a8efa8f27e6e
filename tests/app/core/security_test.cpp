/*
 * Checks the software password, the security level, the master code and the administrator's file
 * by writing their stored forms directly and then asking the program what it makes of them.
 * Password and level lie in the main ini file, the key that seals them and a note about the seals
 * in files beside it. Stored data that does not fit together is expected to give the strictest
 * level and to accept no password. Where a dialog is involved, its handler and the messages are
 * scripted before the call that opens it.
 */
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/windows/password_prompt.h"
#include "app/core/windows/password_window.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <functional>
#include <unistd.h>

namespace zento::test {
namespace {

// The older stored form of a password, which the tests open with "Secret". The part that counts
// stands between 20 filler characters and 8 more.
const QString legacy_secret = QString(20, 'x') + "Frperg" + QString(8, 'y');

// Fills in the dialog and presses its button. When a password is first chosen, txtNew_Password is
// the upper box and txtPassword the repetition; when one is only asked for, the upper box stays
// empty.
void enter(frmSoftware_Password& dialog, const QString& password, const QString& repeated = {})
{
    dialog.findChild<QLineEdit*>("txtNew_Password")->setText(repeated);
    dialog.findChild<QLineEdit*>("txtPassword")->setText(password);
    dialog.findChild<QPushButton*>("cmdNExt")->click();
}

class Security : public SandboxTest {
protected:
    ScriptedMessages messages;
    FakeShell shell;
};

/// The stored form of a PBKDF2-HMAC-SHA256 hash of one round, which an attacker makes in no time.
QString one_round_hash(const QString& password)
{
    const QByteArray salt = "0123456789abcdef";
    // With a single round PBKDF2 comes down to one HMAC over the salt and the block number 1 in
    // four big-endian bytes. SHA-256 gives the 32 bytes of that one block. The explicit length
    // keeps the zero bytes, at which a plain literal would end.
    const QByteArray hash = QMessageAuthenticationCode::hash(salt + QByteArray("\0\0\0\1", 4), password.toUtf8(),
                                                             QCryptographicHash::Sha256);
    return "$pbkdf2-sha256$1$" + QString::fromLatin1(salt.toHex()) + '$' + QString::fromLatin1(hash.toHex());
}

QString stored(const char* key)
{
    return Read_Ini_String(Main_Ini_File(), "SEC", key);
}

TEST_F(Security, AnOlderPasswordIsTakenOnlyBeforeAnythingIsSealedAndIsThenHashed)
{
    EXPECT_FALSE(Is_Software_Password_Set());
    // With no password stored, even an empty entry is refused instead of matching the empty
    // record.
    EXPECT_FALSE(Check_Software_Password(""));

    set_user_setting("Zento-04", "SettingA", legacy_secret);
    EXPECT_TRUE(Is_Software_Password_Set());
    EXPECT_FALSE(Check_Software_Password("secret"));
    // Spaces around the entry do not count, but capitals do. This first success also replaces the
    // older form by a hash of 600000 rounds and empties the user setting, as the lines below
    // check.
    EXPECT_TRUE(Check_Software_Password(" Secret "));

    EXPECT_TRUE(stored("SETTING_A").startsWith("$pbkdf2-sha256$600000$"));
    EXPECT_FALSE(read_file(Main_Ini_File()).contains("Frperg"));
    EXPECT_TRUE(user_setting("Zento-04", "SettingA").isEmpty()) << "the old form gives the password away";
    EXPECT_TRUE(Check_Software_Password("Secret"));
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);

    // A weaker hash is rewritten at the program's strength too, once its password was typed.
    Sandbox again;
    Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", one_round_hash("Secret"));
    // A password without a stored level asks for the strictest level, before and after it was
    // typed.
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    EXPECT_TRUE(Check_Software_Password("Secret"));
    EXPECT_TRUE(stored("SETTING_A").startsWith("$pbkdf2-sha256$600000$"));
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
}

TEST_F(Security, AnInstallationOfAReleaseBeforeTheKeyKeepsItsPassword)
{
    // Those releases stored the level between filler characters, unsealed, beside the older form of the password.
    for (const char* level : {"2", "1", "7"}) {
        SCOPED_TRACE(level);
        const Sandbox earlier;
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", legacy_secret);
        // The level is the 26th character, behind 25 fillers. Whichever digit stands there, the
        // result is the same, as an unsealed level is not believed.
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", QString(25, 'q') + level + "abc");
        Write_Ini_String(Main_Ini_File(), "MAIN_CONFIG", "PASSCODE", "4711");

        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE) << "no lower than the password asks";
        EXPECT_TRUE(security_problem().isEmpty()) << security_problem().toStdString();
        EXPECT_FALSE(Check_Software_Password("Attack"));
        EXPECT_TRUE(Check_Software_Password("Secret"));
        EXPECT_TRUE(stored("SETTING_A").startsWith("$pbkdf2-sha256$600000$"));
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    }
    // Once there was a key, an unsealed level is an edit.
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION_AND_ISSUE));
    // Only the key is removed. The note in secret.form stays and shows that there was one, so this
    // does not pass for an installation from before the key.
    remove_file(config_folder() + "/secret.key");
    Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", QString(25, 'q') + "1abc");
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    EXPECT_FALSE(security_problem().isEmpty());
    EXPECT_FALSE(Check_Software_Password("Secret"));
}

TEST_F(Security, WithoutAPasswordTheFirstLevelIsOff)
{
    EXPECT_EQ(Get_Security_Level(), SECURITY_OFF);
    // A level can be stored without a password, and storing it does not make one appear.
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
    EXPECT_FALSE(Is_Software_Password_Set());
}

TEST_F(Security, AnyEditOfThePasswordOrTheLevelAsksForThePasswordEverywhereAndAcceptsNone)
{
    ASSERT_TRUE(Save_Software_Password("Former"));
    // Former records are kept because they were validly made: putting one back tests that the seal
    // ties this password to this level, not just that each is well formed.
    const QString former_password = stored("SETTING_A");
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    const QString level_one = stored("SETTING_B");
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    // The whole file is kept as the good state to which each edit below is applied.
    const QByteArray sealed = read_file(Main_Ini_File());
    const auto write = [](const char* key, const QString& value) {
        Write_Ini_String(Main_Ini_File(), "SEC", key, value);
    };

    // Each entry pairs an edit with words that the log must then contain. The edits run later,
    // inside the loop, so those that read the stored values see the restored ones.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"changed outside", [&] { write("SETTING_A", ""); }},
        {"changed outside",
         [&] {
             write("SETTING_A", "");
             // With the record emptied, an older form in the user settings must not be taken up in
             // its place.
             set_user_setting("Zento-04", "SettingA", QString(20, 'x') + "Nggnpx" + QString(8, 'y'));
         }},
        {"changed outside", [&] { write("SETTING_A", former_password); }},
        {"changed outside", [&] { write("SETTING_A", one_round_hash("Attack")); }},
        {"changed outside", [&] { write("SETTING_A", QString(20, 'x') + "Nggnpx" + QString(8, 'y')); }},
        {"changed outside", [&] { write("SETTING_B", level_one); }},
        {"changed outside", [&] { write("SETTING_B", QString(stored("SETTING_B")).replace(25, 1, '1')); }},
        {"missing", [&] { write("SETTING_B", ""); }},
        {"missing",
         [&] {
             write("SETTING_A", "");
             write("SETTING_B", "");
         }},
        {"changed outside", [] { remove_file(config_folder() + "/secret.key"); }},
        {"is missing", [] { remove_file(config_folder() + "/secret.form"); }},
    };
    const QByteArray key = read_file(config_folder() + "/secret.key");
    const QByteArray note = read_file(config_folder() + "/secret.form");
    int number = 0;
    for (const auto& [reason, edit] : edits) {
        SCOPED_TRACE(std::string(reason) + ", edit " + std::to_string(number++));
        // Everything an edit may touch is put back first, the key and its note included, so that
        // no edit builds on the one before. The level is then asserted, to prove that the strict
        // answer comes from the edit.
        write_file(Main_Ini_File(), sealed);
        write_file(config_folder() + "/secret.key", key, FileAccess::OwnerOnly);
        write_file(config_folder() + "/secret.form", note, FileAccess::OwnerOnly);
        set_user_setting("Zento-04", "SettingA", "");
        ASSERT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
        // The log is emptied so that the reason found below cannot stem from the previous edit.
        reset_log();
        edit();

        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_TRUE(read_file(log_file_path()).contains(reason));
        EXPECT_TRUE(Is_Software_Password_Set()) << "no new password is offered";
        for (const char* password : {"Attack", "Secret", "Former"})
            EXPECT_FALSE(Check_Software_Password(password)) << password;
        // Failed attempts must not change the state either, so the level is asked for again after
        // them.
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    }

    // The last edit of the loop is still in force here, so the prompt opens but cannot be passed.
    shell.dialogs.expect<frmSoftware_Password>();
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(pass_security(SECURITY_CONFIGURATION));

    // An administrator's reset: no password record, no level and no key.
    for (const char* key_name : {"SETTING_A", "SETTING_B"})
        write(key_name, "");
    // The note in secret.form is already gone through the last edit of the loop, so with the key
    // no trace of the sealing remains.
    remove_file(config_folder() + "/secret.key");
    EXPECT_FALSE(Is_Software_Password_Set());
    EXPECT_EQ(Get_Security_Level(), SECURITY_OFF);
}

/// A level as an earlier release sealed it: the seal covered the level alone.
QString earlier_sealed_level(int level)
{
    // The letters of the seal are drawn from 61 characters, each byte taken modulo 61: a byte of
    // 200 gives index 17, the letter H.
    const QString alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";
    const QString random = "k3Xr9QpZ2";
    const QString trailing = "m7T";
    // The key is read from the file, so it has to be written before this is called.
    const QByteArray seal =
        QMessageAuthenticationCode::hash(QString("SETTING_B %1%2%3").arg(random).arg(level).arg(trailing).toUtf8(),
                                         read_file(config_folder() + "/secret.key"), QCryptographicHash::Sha256);
    QString letters;
    for (const char byte : seal.first(16))
        letters += alphabet[static_cast<unsigned char>(byte) % alphabet.size()];
    return random + letters + QString::number(level) + trailing;
}

TEST_F(Security, AnUpdateTakesOverTheEarlierSealOnceAndRefusesItAfterwards)
{
    const auto install_of_earlier_release = [](const QString& record, int level) {
        make_folder(config_folder());
        // The key is written without a secret.form beside it, which is how the installation is
        // known to come from the earlier release. It must precede the level, whose seal is made
        // with it.
        write_file(config_folder() + "/secret.key", QByteArray(32, '\x5a'), FileAccess::OwnerOnly);
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", record);
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", earlier_sealed_level(level));
    };

    {
        const Sandbox earlier;
        // A record at full strength is taken over together with the level, and both are sealed
        // again. This happens once, as the second half of the block shows.
        install_of_earlier_release(hash_password("Secret"), SECURITY_CONFIGURATION);
        EXPECT_TRUE(Is_Software_Password_Set());
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
        EXPECT_TRUE(security_problem().isEmpty());
        EXPECT_FALSE(Check_Software_Password("Attack"));
        EXPECT_TRUE(Check_Software_Password("Secret"));
        EXPECT_TRUE(read_file(log_file_path()).contains("sealed again"));

        // Whoever may write the settings cannot start the take-over again with a level of an earlier copy.
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", earlier_sealed_level(SECURITY_OFF));
        // The seal itself is correct under the same key, but its form is no longer accepted after
        // the take-over, and the correct password fails with it.
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_FALSE(Check_Software_Password("Secret"));
        Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", one_round_hash("Attack"));
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        for (const char* password : {"Attack", "Secret"})
            EXPECT_FALSE(Check_Software_Password(password)) << password;
    }
    {
        const Sandbox earlier;
        install_of_earlier_release("", SECURITY_OFF);
        EXPECT_FALSE(Is_Software_Password_Set()) << "a user without a password is not asked for one";
        EXPECT_EQ(Get_Security_Level(), SECURITY_OFF);
    }
    // The earlier seal did not cover the record, and no release that sealed stored a weaker one.
    for (const QString& record : {one_round_hash("Attack"), legacy_secret}) {
        const Sandbox earlier;
        install_of_earlier_release(record, SECURITY_CONFIGURATION);
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_FALSE(Check_Software_Password("Attack"));
        EXPECT_FALSE(Check_Software_Password("Secret"));
    }
}

/// The administrator's file where the sandbox puts it, as root would leave it: closed to others' writes.
QString administer(const QString& contents)
{
    QString path = administrator_security_file();
    make_folder(QFileInfo(path).path());
    write_file(path, contents.toUtf8());
    // The write permission is left to the owner alone. Opening the file, or a folder it lies in,
    // to others is what the tests below do to have it refused.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return path;
}

TEST_F(Security, TheAdministratorsFileRulesAndNothingInConfigLowersIt)
{
    ASSERT_TRUE(Save_Software_Password("Secret"));
    // The user's own level is off and sealed correctly, so the stricter level below can only come
    // from the administrator's file, where 2 stands for SECURITY_CONFIGURATION.
    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    Write_Ini_String(config_folder() + "/keys.ini", "SECURITY", "MASTER_CODE", "86421357");
    administer("[SEC]\nLEVEL=2\nSETTING_A=" + hash_password("Admin1") + "\n");

    EXPECT_TRUE(security_is_administered());
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
    EXPECT_TRUE(Check_Software_Password(" Admin1 "));
    EXPECT_FALSE(Check_Software_Password("Secret"));
    EXPECT_FALSE(check_master_code("86421357")) << "Config/keys.ini is the user's";
    EXPECT_TRUE(security_problem().isEmpty());
    // The file is compared as a whole afterwards, to show that the refused saves wrote nothing at
    // all.
    const QByteArray before = read_file(Main_Ini_File());
    EXPECT_FALSE(Save_Security_Level(SECURITY_OFF));
    EXPECT_FALSE(Save_Software_Password("Mine12"));
    EXPECT_EQ(read_file(Main_Ini_File()), before);
    EXPECT_TRUE(read_file(log_file_path()).contains("set by the administrator"));

    // Whatever happens to the user's own files.
    for (const char* name : {"secret.key", "secret.form", "Zento.ini"})
        remove_file(config_folder() + '/' + QString(name));
    EXPECT_TRUE(Is_Software_Password_Set()) << "no password is asked to be chosen";
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
    EXPECT_TRUE(Check_Software_Password("Admin1"));

    // The administrator may switch security off for all.
    administer("[SEC]\nLEVEL=1\n");
    EXPECT_EQ(Get_Security_Level(), SECURITY_OFF);
    // The file names no password now, yet one counts as set, so that the user is not asked to
    // choose one. None is accepted either.
    EXPECT_TRUE(Is_Software_Password_Set());
    EXPECT_FALSE(Check_Software_Password("Admin1"));
}

TEST_F(Security, AnAdministratorsFileThatCannotBeTrustedGuardsEverything)
{
    const QString hash = hash_password("Admin1");
    const auto open_to_group = [](const QString& path) {
        // Adds the group's write permission to those that the path already has, for a file as well
        // as for a folder.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteGroup);
    };
    // Each entry pairs the problem to be reported with a step that spoils a good file. The first
    // two write new contents; the others leave the contents alone and change who may write them.
    std::vector<std::pair<const char*, std::function<void(const QString&)>>> files = {
        {"no security level from 1 to 3",
         [&](const QString&) { administer("[SEC]\nLEVEL=0\nSETTING_A=" + hash + "\n"); }},
        {"no hashed software password",
         [&](const QString&) { administer("[SEC]\nLEVEL=3\nSETTING_A=" + legacy_secret + "\n"); }},
        {"Others than the administrator", [&](const QString& path) { open_to_group(path); }},
        {"Others than the administrator", [&](const QString& path) { open_to_group(QFileInfo(path).path()); }},
        {"Others than the administrator",
         [&](const QString& path) {
             // A link leads to the file that counts.
             const QString users = config_folder() + "/security.ini";
             write_file(users, read_file(path));
             // The link keeps its place in the administrator's folder, but the file behind it is
             // open to the group.
             open_to_group(users);
             remove_file(path);
             ASSERT_TRUE(QFile::link(users, path));
         }},
        {"Others than the administrator",
         [&](const QString& path) {
             // And so does the folder that it lies in.
             const QString folder = config_folder() + "/open";
             make_folder(folder);
             write_file(folder + "/security.ini", read_file(path));
             // The copy gets the strict permissions of the original, so that only the folder
             // around it is at fault.
             QFile::setPermissions(folder + "/security.ini", QFile::permissions(path));
             open_to_group(folder);
             remove_file(path);
             ASSERT_TRUE(QFile::link(folder + "/security.ini", path));
         }},
    };
    // Only root can give a file away.
    if (::geteuid() == 0) {
        files.emplace_back("Others than the administrator", [](const QString& path) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        });
    }
    for (const auto& [problem, spoil] : files) {
        SCOPED_TRACE(problem);
        const Sandbox machine;
        ASSERT_TRUE(Save_Software_Password("Secret"));
        ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
        const QString path = administer("[SEC]\nLEVEL=1\nSETTING_A=" + hash + "\n");
        // Asserted before the spoiling, to show that the file was accepted with its level 1 and
        // that the spoiling alone turns the answer round.
        ASSERT_EQ(Get_Security_Level(), SECURITY_OFF);
        spoil(path);

        EXPECT_TRUE(security_is_administered());
        // A spoiled file still counts as the administrator's. The program does not fall back on
        // the user's own level, which is off, nor on the user's password.
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_TRUE(security_problem().contains(problem)) << security_problem().toStdString();
        EXPECT_TRUE(read_file(log_file_path()).contains(problem));
        for (const char* password : {"Admin1", "Secret"})
            EXPECT_FALSE(Check_Software_Password(password)) << password;
    }
}

TEST_F(Security, TheLevelThatTheReleaseBeforeStoredIsNotedOnceAndAnEarlierOneRefusedAfterwards)
{
    ASSERT_TRUE(Save_Software_Password("Former"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_OFF));
    // Both snapshots carry correct seals under the same key, so only a note of the last stored
    // level can tell them apart.
    const QByteArray earlier = read_file(Main_Ini_File());
    ASSERT_TRUE(Save_Software_Password("Secret"));
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    const QByteArray last = read_file(Main_Ini_File());
    // The release before noted that the seals cover the password, but not which level it stored last.
    write_file(config_folder() + "/secret.form", "The seals under secret.key cover the password record.\n",
               FileAccess::OwnerOnly);

    // This first reading notes the present level as the last one. From then on the earlier
    // snapshot is refused, while the later one is accepted again as soon as it is put back.
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION) << "the update locks nobody out";
    EXPECT_TRUE(Check_Software_Password("Secret"));
    EXPECT_TRUE(read_file(log_file_path()).contains("noted as the last one"));
    write_file(Main_Ini_File(), earlier);
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    EXPECT_FALSE(Check_Software_Password("Former"));
    write_file(Main_Ini_File(), last);
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);

    // A store that is cut off before Zento.ini holds it leaves the level before it believed.
    set_file_fault_hook([](FileOperation operation, const QString& path) {
        // Only the rename onto the ini file fails, so it keeps its old contents while the writes
        // before it go through. Returning 0 lets an operation pass.
        return operation == FileOperation::Rename && path == Main_Ini_File() ? EIO : 0;
    });
    EXPECT_FALSE(Save_Security_Level(SECURITY_OFF));
    set_file_fault_hook({});
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
    EXPECT_TRUE(Check_Software_Password("Secret"));
}

TEST_F(Security, TheFirstPasswordMustBeLongEnoughAndTypedTwice)
{
    messages.expect("Passwords must match.");
    shell.dialogs.expect<frmSoftware_Password>([this](frmSoftware_Password& dialog) {
        // Escape must not close the dialog; the rest of the handler works on it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        auto* first = dialog.findChild<QLineEdit*>("txtNew_Password");
        auto* second = dialog.findChild<QLineEdit*>("txtPassword");
        auto* next = dialog.findChild<QPushButton*>("cmdNExt");
        EXPECT_FALSE(next->isEnabled());
        const auto* form = dialog.findChild<QFormLayout*>();
        EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(second))->text(), "Repeat Password");
        // Each box needs six characters without the spaces around them, so in each pair one box
        // alone keeps the button disabled.
        for (const auto& [repeated, password] :
             {std::pair("short", "Secret"), {"Secret", "short"}, {"  Secret ", "ab"}}) {
            first->setText(repeated);
            second->setText(password);
            EXPECT_FALSE(next->isEnabled()) << repeated << " / " << password;
            EXPECT_EQ(next->toolTip(), "Password to Short ( Minimum 6 characters )");
        }
        second->setText("     x");
        EXPECT_FALSE(next->isEnabled()) << "spaces do not count";
        // Both entries are long enough, which enables the button, but they differ in one capital.
        // The message comes and the dialog stays open.
        enter(dialog, "Secret", "secret");
        EXPECT_TRUE(dialog.is_loaded());

        // Both are emptied and typed again from the first; going back to an earlier box is never refused.
        EXPECT_TRUE(first->text().isEmpty() && second->text().isEmpty());
        EXPECT_EQ(dialog.focusWidget(), first);
        // The boxes get their focus events only in an active window, and the checks that follow
        // depend on them.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const auto leave = [&](QLineEdit* box, Qt::Key key) {
            QTest::keyClick(box, key);
            // Lets events that were posted on leaving the box run before the focus is looked at.
            QCoreApplication::processEvents();
        };
        for (const auto& [typed, key] : {std::pair("", Qt::Key_Tab), {"short", Qt::Key_Tab}, {" ab  ", Qt::Key_Tab}}) {
            first->setText(typed);
            messages.expect("Password to Short ( Minimum 6 characters )");
            leave(first, key);
            EXPECT_EQ(dialog.focusWidget(), first) << typed;
        }
        messages.expect("Password to Short");
        QTest::mouseClick(second, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.focusWidget(), first) << "a click into the later box";
        first->setText("Secret");
        leave(first, Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), second);
        // While the second box is empty it can be left either way, and Tab also ends up in the
        // first. No message is scripted for this.
        for (const Qt::Key back : {Qt::Key_Backtab, Qt::Key_Tab}) {
            leave(second, back);
            EXPECT_EQ(dialog.focusWidget(), first) << "the empty second box is left for the first";
            leave(first, Qt::Key_Tab);
            ASSERT_EQ(dialog.focusWidget(), second);
        }
        QTest::mouseClick(first, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.focusWidget(), first) << "a click back into the first box";
        QTest::mouseClick(second, Qt::LeftButton);
        // Five characters are still too few; the sixth enables the button.
        QTest::keyClicks(second, "Secre");
        EXPECT_FALSE(next->isEnabled());
        QTest::keyClicks(second, "t");
        EXPECT_EQ(second->text(), "Secret") << "nothing typed is lost";
        EXPECT_TRUE(next->isEnabled());
        messages.expect("Password Set");
        next->click();
    });
    set_up_software_password();
    EXPECT_TRUE(Is_Software_Password_Set());
    EXPECT_FALSE(read_file(Main_Ini_File()).contains("Secret"));
}

TEST_F(Security, APasswordThatWasNotStoredIsNotCalledSet)
{
    set_file_fault_hook(
        [](FileOperation operation, const QString&) { return operation == FileOperation::Write ? ENOSPC : 0; });
    messages.expect("could not be saved");
    shell.dialogs.expect<frmSoftware_Password>([](auto& dialog) { enter(dialog, "Secret", "Secret"); });
    EXPECT_FALSE(ask_new_software_password());
}

TEST_F(Security, AMasterCodeWorksOnlyWhenSetAndIsLogged)
{
    Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", legacy_secret);
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    // The stored level guards the configuration only, so this request passes without a dialog, and
    // none is scripted.
    EXPECT_TRUE(pass_security(SECURITY_CONFIGURATION_AND_ISSUE));
    // With no code set, an empty entry must not match the empty setting.
    EXPECT_FALSE(check_master_code(""));

    const auto enter_code = [](frmSoftware_Password& dialog) { enter(dialog, "86421357"); };
    messages.expect("Incorrect software password");
    shell.dialogs.expect<frmSoftware_Password>(enter_code);
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(pass_security(SECURITY_CONFIGURATION));

    Write_Ini_String(config_folder() + "/keys.ini", "SECURITY", "MASTER_CODE", "86421357");
    shell.dialogs.expect<frmSoftware_Password>(enter_code);
    EXPECT_TRUE(pass_security(SECURITY_CONFIGURATION));
    EXPECT_TRUE(read_file(log_file_path()).contains("Master code"));
    // The use of the code is logged, but not the code itself.
    EXPECT_FALSE(read_file(log_file_path()).contains("86421357"));

    // Once others may write keys.ini, its code no longer counts, and the same entry is refused as
    // if none were set.
    QFile::setPermissions(config_folder() + "/keys.ini", QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther);
    messages.expect("Incorrect software password");
    shell.dialogs.expect<frmSoftware_Password>(enter_code);
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(pass_security(SECURITY_CONFIGURATION));
}

} // namespace
} // namespace zento::test
