#pragma once

#include "app/core/windows/form.h"

namespace zento {

/// What is known about the legacy tag on show.
class frmGraph_Info : public ChildForm {
public:
    frmGraph_Info();
};

} // namespace zento
