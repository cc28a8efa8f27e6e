#pragma once

#include "app/core/windows/form.h"

class QPushButton;

namespace zento {

/// The About window, which is also the splash of the start-up.
class frmSplash : public DialogForm {
public:
    frmSplash();

    void hide_close_button();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* cmdOK;
};

} // namespace zento
