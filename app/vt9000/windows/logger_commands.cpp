#include "app/vt9000/windows/logger_commands.h"

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/core/form_registry.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/password_prompt.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/windows/config/config_window.h"
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_logger.h"

namespace zento {
namespace {

QString error_text(vt9000::FT_ERRORS status)
{
    return "FT Error = " + QString::number(status);
}

QString download_error_text(vt9000::FT_ERRORS status)
{
    const QString code = error_text(status);
    if (status == vt9000::FT_TIMEOUT)
        return code + ", (TIMEOUT)";
    return status == vt9000::FT_DEVICE_NOT_FOUND ? code + ", (DEVICE NOT FOUND)" : code;
}

void show_download()
{
    if (shown_logger_as<VT9000_Class>()->Low_Battery)
        show_information(language_text("VT9000_ISSUE_FORM", "LOW_BATTERY_WARNING"));

    run_guarded([] { shell().show_graph(GraphWindow::MultiTrace); });
    unload_form("frmNewGraphLoading");
}

} // namespace

void download_logger(frmUSB_MAP& explorer, const QString& serial)
{
    vt9000::FT_ERRORS status = Read_VT9000_Logger(serial, Vt9000ReadMode::Download);
    if (status != vt9000::FT_OK)
        status = Read_VT9000_Logger(serial, Vt9000ReadMode::Download);

    if (status == vt9000::FT_OK) {
        explorer.hide();
        show_download();
        return;
    }
    explorer.resume();
    explorer.show_problem(language_text("USB_MAP_FORM", "DOWNLOAD_FAILED").arg(serial));
    show_message(download_error_text(status), Icon::None, Buttons::Ok, "Download");
}

void configure_logger(frmUSB_MAP& explorer, const QString& serial)
{
    if (!pass_security(SECURITY_CONFIGURATION))
        return;
    if (const vt9000::FT_ERRORS status = Read_VT9000_Logger(serial, Vt9000ReadMode::Configuration)) {
        explorer.resume();
        show_message(error_text(status));
        return;
    }

    const VT9000_Class& logger = *shown_logger_as<VT9000_Class>();
    const QString title = Get_Branded_Model_Name(logger.TypeString) + "       [" + config_text("SOFTWARE_VERSION") +
                          ' ' + logger.SoftwareVersion + ']';
    if (auto* window = show_form<frmNew_Config>())
        window->setWindowTitle(title);
}

void show_manifest_text(const QString& serial)
{
    QString manifest;
    {
        const DeviceBusy busy;
        Last_Comms_Error = ctlVT90001().Command_READ_USER_MANIFEST_TEXT(serial, manifest);
    }
    const QString title = language_text("GRAPH_TREE", "USER_MANIFEST") + ' ' + serial;
    if (Last_Comms_Error != vt9000::FT_OK)
        show_warning("Error reading manifest.\n\nFT Error: " + QString::number(Last_Comms_Error), title);
    else
        show_information(manifest.isEmpty() ? "Not Set" : manifest, title);
}

} // namespace zento
