#pragma once

#include "app/core/windows/form.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace zento {

/// Mails a picture of the graph on show, with a text about its logger.
class frmEmail : public DialogForm {
public:
    explicit frmEmail(QString picture_path);

    QLineEdit* const txtEmail_Address;
    QLineEdit* const txtSubject;
    QPlainTextEdit* const txtEmail_Text;
    QCheckBox* const chkAttach_CSV_Data;
    QPushButton* const cmdSend;
    QPushButton* const cmdClose;

private:
    void on_load() override;
    bool entries_are_complete();
    QStringList attachments() const;
    void send();

    QString picture_path_;
};

} // namespace zento
