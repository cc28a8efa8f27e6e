#pragma once

#include "app/core/windows/form.h"

class QFormLayout;

namespace zento {

/// The facts about this installation that support staff ask for.
class frmResources : public DialogForm {
    Q_OBJECT

public:
    frmResources();

private:
    void Refresh_Resources_List();
    void print();
    void open_main_ini();

    QFormLayout* rows_;
};

} // namespace zento
