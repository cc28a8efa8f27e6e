#pragma once

#include "tests/support/printing.h"
#include "tests/support/virtual_clock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zento::test {

/// Chooses Qt's offscreen platform. Call it before the application object exists.
void run_without_display();

/// A fresh $ZENTO_HOME and the British locale while it lives. It leaves no fault hook or link factory behind.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// Prepares each new sandbox for the layer under test.
    static inline void (*furnish)() = nullptr;

    QString home() const { return home_.path(); }
    QString path(const QString& name) const { return home_.filePath(name); }

private:
    QTemporaryDir home_;
    QByteArray previous_home_;
    QString previous_administrator_file_;
};

/// The fixture that all others build on.
class SandboxTest : public testing::Test {
protected:
    Sandbox sandbox;
    VirtualClock clock;
};

} // namespace zento::test
