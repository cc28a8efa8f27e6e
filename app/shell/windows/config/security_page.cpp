/*
 * Switches the password protection on and off, sets its level and changes the password, each after
 * asking for the current password. Every change of level goes through `change_level()`, which
 * saves at once and then has `show_stored_level()` set the buttons from what is stored. The page
 * therefore holds no level of its own, and a refused change undoes itself on screen. Where an
 * administrator sets the security, the controls are shown but disabled.
 */
#include "app/shell/windows/config/security_page.h"

#include "app/core/ini_values.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/password_prompt.h"
#include "app/core/windows/settings_warning.h"
#include "app/shell/windows/config/config_captions.h"
#include "platform/secrets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zento {
namespace {

// Numbers of resource texts. Those without a value count on from the one before:
// `password_required` is 175, `no_changes` 177 and `password_changed` 182, so an entry put in
// between would shift the ones after it.
enum SecurityText {
    active = 174,
    password_required,
    inactive,
    no_changes,
    level_changed = 181,
    password_changed,
    administered = 2023,
};

} // namespace

SecurityPage::SecurityPage()
    : fraSoftware_Security_Enable(new QGroupBox), lblSecurity_Info(new_paragraph()),
      cmdEnable_Security(named<QPushButton>("cmdEnable_Security")),
      cmdDisable_Security(named<QPushButton>("cmdDisable_Security")), frmSecurity_Options(new QGroupBox),
      optPassword_Level(new QButtonGroup(this)), cmdChange_SW_Password(named<QPushButton>("cmdChange_SW_Password"))
{
    // The level serves as the button's id, which lets the page go from level to button and back
    // without a table.
    optPassword_Level->addButton(named<QRadioButton>("optPassword_Level0"), SECURITY_CONFIGURATION);
    optPassword_Level->addButton(named<QRadioButton>("optPassword_Level1"), SECURITY_CONFIGURATION_AND_ISSUE);
    // The buttons have to be in the group by now, because both calls go through
    // `optPassword_Level`.
    build_layout();
    show_stored_level();

    // Switching on starts at the higher level, which also covers issuing; the options below can
    // then lower it.
    connect(cmdEnable_Security, &QPushButton::clicked, this, [this] {
        change_level(SECURITY_CONFIGURATION_AND_ISSUE,
                     resource_text(active) + "\n\n" + resource_text(password_required), resource_text(inactive));
    });
    connect(cmdDisable_Security, &QPushButton::clicked, this, [this] {
        change_level(SECURITY_OFF, resource_text(inactive), resource_text(active) + "\n\n" + resource_text(no_changes));
    });
    // `idClicked` answers to the user alone. With `idToggled`, the `setChecked()` in
    // `show_stored_level()` would ask for the password again.
    connect(optPassword_Level, &QButtonGroup::idClicked, this, [this](int level) {
        // A click on the level already in force asks for nothing.
        if (level != Get_Security_Level())
            change_level(static_cast<SecurityLevel>(level), resource_text(level_changed), resource_text(no_changes));
    });
    connect(cmdChange_SW_Password, &QPushButton::clicked, this, &SecurityPage::change_password);
}

void SecurityPage::build_layout()
{
    cmdEnable_Security->setIcon(QIcon(":/icons/lock.svg"));
    cmdDisable_Security->setIcon(QIcon(":/icons/unlock.svg"));
    cmdChange_SW_Password->setIcon(QIcon(":/icons/edit.svg"));

    auto* switches = new QGridLayout(fraSoftware_Security_Enable);
    switches->setVerticalSpacing(12);
    switches->addWidget(lblSecurity_Info, 0, 0, 1, 3);
    switches->addWidget(cmdEnable_Security, 1, 0);
    switches->addWidget(cmdDisable_Security, 1, 1);
    switches->setColumnStretch(2, 1);

    auto* options = new QVBoxLayout(frmSecurity_Options);
    options->setSpacing(12);
    for (QAbstractButton* option : optPassword_Level->buttons())
        options->addWidget(option);
    options->addWidget(cmdChange_SW_Password, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSoftware_Security_Enable);
    layout->addWidget(frmSecurity_Options);
    layout->addStretch();
}

// Under an administrator the hint gives way to a text that names the administrator's file.
void SecurityPage::load_captions()
{
    fraSoftware_Security_Enable->setTitle(resource_text(config_caption::basic_security));
    lblSecurity_Info->setText(security_is_administered()
                                  ? resource_text(administered).arg(administrator_security_file())
                                  : resource_text(config_caption::basic_security_hint));
    cmdEnable_Security->setText(resource_text(config_caption::enable_security));
    cmdDisable_Security->setText(resource_text(config_caption::disable_security));
    frmSecurity_Options->setTitle(resource_text(config_caption::security_options));
    optPassword_Level->button(SECURITY_CONFIGURATION)->setText(resource_text(config_caption::configuration_only));
    optPassword_Level->button(SECURITY_CONFIGURATION_AND_ISSUE)
        ->setText(resource_text(config_caption::configuration_and_issue));
    cmdChange_SW_Password->setText(resource_text(config_caption::change_password));
}

// Called at the start and after each attempt to change the level. It reads the level afresh, so a
// button that the user clicked goes back when the change did not go through.
void SecurityPage::show_stored_level()
{
    const SecurityLevel level = Get_Security_Level();
    const bool secured = level != SECURITY_OFF;
    // What the administrator sets is shown, and only they change it.
    const bool changeable = !security_is_administered();
    // There is no button for `SECURITY_OFF`. When security is switched off, the last level stays
    // checked but is disabled.
    if (secured)
        optPassword_Level->button(level)->setChecked(true);
    for (QAbstractButton* option : optPassword_Level->buttons())
        option->setEnabled(secured && changeable);
    cmdEnable_Security->setEnabled(!secured && changeable);
    cmdDisable_Security->setEnabled(secured && changeable);
    cmdChange_SW_Password->setEnabled(changeable);
}

// `done` and `refused` are the messages for a saved change and for a password that was not
// accepted. A failed save gets a warning instead, since neither message would explain it.
void SecurityPage::change_level(SecurityLevel level, const QString& done, const QString& refused)
{
    const bool accepted = ask_software_password();
    // Nothing is saved unless the password was accepted.
    const bool stored = accepted && Save_Security_Level(level);
    // Comes before the message, so that the buttons already show the stored level while the user
    // reads it.
    show_stored_level();
    if (accepted && !stored)
        warn_settings_not_saved();
    else
        show_information(stored ? done : refused);
}

// Giving up at the current password reports that nothing changed. When
// `ask_new_software_password()` returns false, no message is added here.
void SecurityPage::change_password()
{
    if (!ask_software_password())
        show_information(resource_text(no_changes));
    else if (ask_new_software_password())
        show_information(resource_text(password_changed));
}

} // namespace zento
