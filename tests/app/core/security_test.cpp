#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/windows/password_prompt.h"
#include "app/core/windows/password_window.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/user_settings.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <functional>

namespace zento::test {
namespace {

const QString legacy_secret = QString(20, 'x') + "Frperg" + QString(8, 'y');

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

TEST_F(Security, AnOlderPasswordWorksAndIsThenHashed)
{
    EXPECT_FALSE(Is_Software_Password_Set());
    EXPECT_FALSE(Check_Software_Password(""));

    set_user_setting("Zento-04", "SettingA", legacy_secret);
    EXPECT_TRUE(Is_Software_Password_Set());
    EXPECT_FALSE(Check_Software_Password("secret"));
    EXPECT_TRUE(Check_Software_Password(" Secret "));

    EXPECT_TRUE(Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_A").size() > 40);
    EXPECT_FALSE(read_file(Main_Ini_File()).contains("Frperg"));
    EXPECT_TRUE(Check_Software_Password("Secret"));
}

TEST_F(Security, WithoutAPasswordADamagedLevelBecomesOff)
{
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);

    Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", QString(25, '2') + "7333");
    EXPECT_EQ(Get_Security_Level(), SECURITY_OFF);
    EXPECT_EQ(Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_B").mid(25, 1), "1");
}

TEST_F(Security, ALevelThatWasChangedOutsideTheProgramAsksForThePasswordEverywhere)
{
    Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_A", legacy_secret);
    const auto stored_level = [] { return Read_Ini_String(Main_Ini_File(), "SEC", "SETTING_B"); };
    const auto with_digit = [](QString level, QChar digit) { return level.replace(25, 1, digit); };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"changed outside",
         [&] { Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", with_digit(stored_level(), '1')); }},
        {"changed outside", [&] { Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", QString(25, 'x') + "1xxx"); }},
        {"changed outside", [] { remove_file(config_folder() + "/secret.key"); }},
        {"missing", [] { Write_Ini_String(Main_Ini_File(), "SEC", "SETTING_B", "?"); }},
    };
    for (const auto& [reason, edit] : edits) {
        SCOPED_TRACE(reason);
        ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION));
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION);
        reset_log();
        edit();

        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_TRUE(read_file(log_file_path()).contains(reason));
        EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
        EXPECT_EQ(stored_level().mid(25, 1), "3");
    }

    shell.dialogs.expect<frmSoftware_Password>();
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(pass_security(SECURITY_CONFIGURATION_AND_ISSUE));
}

TEST_F(Security, TheFirstPasswordMustBeLongEnoughAndTypedTwice)
{
    messages.expect("Passwords must match.");
    messages.expect("Password Set");
    shell.dialogs.expect<frmSoftware_Password>([](frmSoftware_Password& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        auto* first = dialog.findChild<QLineEdit*>("txtNew_Password");
        auto* second = dialog.findChild<QLineEdit*>("txtPassword");
        auto* next = dialog.findChild<QPushButton*>("cmdNExt");
        EXPECT_FALSE(next->isEnabled());
        for (const auto& [repeated, password] :
             {std::pair("short", "Secret"), {"Secret", "short"}, {"  Secret ", "ab"}}) {
            first->setText(repeated);
            second->setText(password);
            EXPECT_FALSE(next->isEnabled()) << repeated << " / " << password;
            EXPECT_EQ(next->toolTip(), "Password to Short ( Minimum 6 characters )");
        }
        second->setText("     x");
        EXPECT_FALSE(next->isEnabled()) << "spaces do not count";
        enter(dialog, "Secret", "secret");
        EXPECT_TRUE(dialog.is_loaded());

        // Both are typed again, and the user may go back and forth between them, empty as they are.
        EXPECT_EQ(dialog.focusWidget(), first);
        for (QLineEdit* box : {second, first}) {
            QTest::keyClick(dialog.focusWidget(), box == second ? Qt::Key_Tab : Qt::Key_Backtab);
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog.focusWidget(), box);
        }
        QTest::keyClicks(second, "Secret");
        QTest::keyClick(second, Qt::Key_Backtab);
        QTest::keyClicks(first, "Secret");
        EXPECT_EQ(first->text(), "Secret");
        dialog.findChild<QPushButton*>("cmdNExt")->click();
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
    EXPECT_TRUE(pass_security(SECURITY_CONFIGURATION_AND_ISSUE));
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
    EXPECT_FALSE(read_file(log_file_path()).contains("86421357"));

    QFile::setPermissions(config_folder() + "/keys.ini", QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther);
    messages.expect("Incorrect software password");
    shell.dialogs.expect<frmSoftware_Password>(enter_code);
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(pass_security(SECURITY_CONFIGURATION));
}

} // namespace
} // namespace zento::test
