#pragma once

#include <QApplication>

namespace zento {

class frmVT450;

/// The program's application object. A failure that no event handler caught is shown here, so that it does not take
/// an unsaved download down with it.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

/// Deletes the windows that have been unloaded whenever the event loop is about to wait outside every event: a device
/// wait also lets the loop block, at the same loop level, with a window's code still on the stack.
void delete_unloaded_forms_when_idle(frmVT450& window);

} // namespace zento
