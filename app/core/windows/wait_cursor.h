#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zento {

/// Shows the hourglass pointer for as long as it lives.
class WaitCursor {
public:
    Q_DISABLE_COPY_MOVE(WaitCursor)
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace zento
