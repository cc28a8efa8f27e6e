#pragma once

#include "app/core/windows/form.h"

namespace zento {

struct VT45xMk3TagClass;

/// Tells how much of a tag's operational life is left.
class frmVT451T_Life : public DialogForm {
    Q_OBJECT

public:
    /// With `Life_Window_Auto_Close` it appears only when the end is near.
    frmVT451T_Life(const VT45xMk3TagClass& tag, bool Life_Window_Auto_Close);

protected:
    void on_load() override;

private:
    bool needless_ = false;
};

} // namespace zento
