/*
 * Collects version, path, language and system facts from the modules that know them and writes
 * them to the program log as blocks of lines. The three public functions are independent of each
 * other and keep no state. All of them write through one helper, which gives the blocks their
 * common form.
 */
#include "app/shell/log_header.h"

#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "app/onewire/onewire_adapter.h"
#include "app/vt9000/vt9000_driver.h"
#include "platform/folders.h"
#include "platform/version.h"

#include <QStringList>

namespace zento {
namespace {

// The separator follows the whole block, so facts that belong together must be passed in one call.
void log_block(const QStringList& lines)
{
    for (const QString& line : lines)
        Append_Log_Line(line);
    log_separator();
}

QString version_of(const QString& library)
{
    // A library that cannot be found still gets its line in the log, with "Unknown" for the
    // version.
    const auto found = library_version(library);
    return found ? found->version : "Unknown";
}

} // namespace

void log_installation()
{
    log_block({"Zento File Created"});
    log_block({"Application path:  " + program_folder()});
    log_block({"Lang file Location= " + Get_Language_Ini_Path()});
}

void log_driver_versions()
{
    const Vt9000DriverVersions vt9000 = vt9000_driver_versions();
    log_block({"1-Wire driver " + onewire_adapter_interface_version()});
    // Section -1 is what follows the last ": ", so "Version: 1.2" is logged as "1.2"; a text
    // without that separator is logged whole.
    log_block({"Company: " + vt9000.company, "VT9000 control " + vt9000.control.section(": ", -1),
               vt9000.serial_library, vt9000.usb_driver});
    log_block({"VT6x library: " + onewire_library_version()});
}

void log_locale_and_system()
{
    // The separator is held as a character code and logged in both forms: 46 gives "46 [ .]".
    const int decimal = Machine_Info.decimal_char;
    log_block({
        QString("Decimal place character = %1 [ %2]").arg(decimal).arg(QChar(decimal)),
        Get_Locale_English_Country_Name(),
        "Lang: " + Get_Locale_English_Language_Name(),
        Get_Locale_Native_Language_Name(),
        "System Default Lang: " + Get_System_Language_Name(),
        "User Default Lang: " + Get_User_Language_Name(),
        "System Short Date Code: " + Get_System_Short_Date_Format(),
        "User Short Date Code: " + Get_User_Short_Date_Format(),
    });
    log_block({operating_system_line()});
    log_block({"Chart library = " + version_of("libQCustomPlotQt6"), "Drawing library = " + version_of("libQt6Gui")});
}

} // namespace zento
