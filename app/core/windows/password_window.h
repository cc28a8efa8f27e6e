#pragma once

#include "app/core/windows/form.h"

class QLineEdit;
class QPushButton;

namespace zento {

/// Asks for the software password or has a new one chosen. It ends with accept() when the password was right, or when
/// the new one was stored.
class frmSoftware_Password : public DialogForm {
    Q_OBJECT

public:
    enum ScreenType { EnterPassword = 1, SetPassword = 2 };

    explicit frmSoftware_Password(ScreenType type);

    const ScreenType Screen_Type;

protected:
    void on_load() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_layout();
    void update_next();
    void refuse_short_entry(QLineEdit* box);
    void check_password();
    void store_password();

    QLineEdit* txtNew_Password;
    QLineEdit* txtPassword;
    QPushButton* cmdNExt;
    QPushButton* cmdCancel;
};

} // namespace zento
