#include "tests/support/sandbox.h"

#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/serial_link.h"

#include <QLocale>

#include <unistd.h>

namespace zento::test {

void run_without_display()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");

    // The offscreen platform remarks on every window that it cannot shape, raise or resize.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });
}

Sandbox::Sandbox() : previous_home_(qgetenv("ZENTO_HOME")), previous_administrator_file_(administrator_security_file())
{
    qputenv("ZENTO_HOME", QFile::encodeName(home_.path()));
    // No test may read the machine's own file, nor find one unless it puts it there.
    set_administrator_security_file(home_.filePath("etc/zento/security.ini"), ::geteuid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (furnish)
        furnish();
}

Sandbox::~Sandbox()
{
    set_file_fault_hook({});
    set_serial_link_factory({});
    reset_administrator_security_file();
    if (administrator_security_file() != previous_administrator_file_)
        set_administrator_security_file(previous_administrator_file_, ::geteuid());
    qputenv("ZENTO_HOME", previous_home_);
}

} // namespace zento::test
