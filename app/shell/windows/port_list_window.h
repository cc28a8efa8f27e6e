#pragma once

#include "app/core/windows/form.h"

class QLabel;
class QTreeWidget;

namespace zento {

/// Lists the serial ports and USB devices that Zento can see, with the device behind each name.
class frmPortList : public DialogForm {
public:
    frmPortList();

private:
    void fill();

    QTreeWidget* list_;
    QLabel* none_found_;
};

} // namespace zento
