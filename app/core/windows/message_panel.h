#pragma once

#include "app/core/windows/form.h"

class QLabel;

namespace zento {

/// The status panel: a notice that needs no answer. Shown by show_status_panel().
class frmMessagePanel : public ChildForm {
    Q_OBJECT

public:
    frmMessagePanel();

    void set_message(const QString& text);

private:
    QLabel* lblMessage;
};

} // namespace zento
