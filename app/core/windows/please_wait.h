#pragma once

#include "app/core/windows/form.h"

namespace zento {

/// An hourglass and "Please wait", above everything while a scan runs. Show it with show_form.
class frmPleaseWait : public DialogForm {
public:
    frmPleaseWait();
};

} // namespace zento
