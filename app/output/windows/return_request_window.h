#pragma once

#include "app/core/windows/form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zento {

/// Takes the customer's details, and makes the return request of the logger whose serial number is chosen.
class frmRMArequest : public DialogForm {
    Q_OBJECT

public:
    frmRMArequest();

private:
    void on_load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Fill_RMA_Device_Tree();
    void select_users_country();
    bool check_details();
    void make_request(const QTreeWidgetItem* node);

    QLineEdit* txtContact;
    QLineEdit* txtPhone;
    QLineEdit* txtEmail;
    QLineEdit* txtAddress;
    QComboBox* country_;
    QTreeWidget* devices_;
    QPushButton* cmdMakeForm;
};

bool IsValidEmail(const QString& text);

} // namespace zento
