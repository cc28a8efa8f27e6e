#pragma once

#include "app/core/security.h"
#include "app/shell/windows/config/config_page.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace zento {

/// The security level and the software password. Both are stored as soon as they change.
class SecurityPage : public ConfigPage {
public:
    SecurityPage();

    void load_captions() override;
    void store(SOFTWARE_SETTINGS&) const override {}

private:
    void build_layout();
    void show_stored_level();
    void change_level(SecurityLevel level, const QString& done, const QString& refused);
    void change_password();

    QGroupBox* fraSoftware_Security_Enable;
    QLabel* lblSecurity_Info;
    QPushButton* cmdEnable_Security;
    QPushButton* cmdDisable_Security;
    QGroupBox* frmSecurity_Options;
    QButtonGroup* optPassword_Level; ///< Its ids are the levels.
    QPushButton* cmdChange_SW_Password;
};

} // namespace zento
