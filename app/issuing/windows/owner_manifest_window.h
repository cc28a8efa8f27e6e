#pragma once

#include "app/core/windows/form.h"

class QLineEdit;

namespace zento {

/// Takes the text that a logger stores once and for good. It closes only on a text that the user has confirmed.
class frmOwner_Manifest : public DialogForm {
    Q_OBJECT

public:
    explicit frmOwner_Manifest(int length);

    QString text() const;

    void reject() override {}

private:
    void confirm();

    QLineEdit* txtOwner_Manifest;
};

} // namespace zento
