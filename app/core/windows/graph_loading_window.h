#pragma once

#include "app/core/windows/form.h"

class QLabel;
class QProgressBar;

namespace zento {

/// The panel that is shown while a download comes in and its graph is built. It shows itself when it is loaded.
class frmNewGraphLoading : public ChildForm {
public:
    frmNewGraphLoading();

    QLabel* const lblDownload_info;
    QProgressBar* const ProgressBar1;

private:
    void on_load() override;
};

} // namespace zento
