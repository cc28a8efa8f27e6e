/*
 * Carries out the explorer's commands for one logger: download, configuration and manifest. The
 * first two read through Read_VT9000_Logger, which disables the explorer, so each failure path has
 * to call resume(). The manifest is fetched from the driver directly and leaves the explorer as it
 * is.
 */
#include "app/vt9000/windows/logger_commands.h"

#include "app/core/common_texts.h"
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
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/windows/config/config_window.h"
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_logger.h"

namespace zento {
namespace {

void show_download()
{
    if (shown_logger_as<VT9000_Class>()->Low_Battery)
        show_information(language_text("VT9000_ISSUE_FORM", "LOW_BATTERY_WARNING"));

    // Guarded, so that the loading window is closed even if the graph fails to open.
    run_guarded([] { shell().show_graph(GraphWindow::MultiTrace); });
    unload_form("frmNewGraphLoading");
}

} // namespace

void download_logger(frmUSB_MAP& explorer, const QString& serial)
{
    ExchangeReport report;
    DeviceStatus status = Read_VT9000_Logger(serial, Vt9000ReadMode::Download, report, &explorer);
    // The second attempt adds to the same report, so a final failure tells the problems of both.
    if (!status)
        status = Read_VT9000_Logger(serial, Vt9000ReadMode::Download, report, &explorer);

    if (status) {
        // Only hidden here; the explorer unloads itself once its popup menu is done and it finds
        // itself hidden.
        explorer.hide();
        show_download();
        return;
    }
    // Has to come before show_problem, whose text it would clear.
    explorer.resume();
    const QString failed = language_text("USB_MAP_FORM", "DOWNLOAD_FAILED").arg(serial);
    explorer.show_problem(failed);
    // The menu caption serves as the title without its colon: "Download:" becomes "Download".
    show_message(failed + "\n\n" + report.summary(), Icon::None, Buttons::Ok,
                 language_text("USB_MAP_FORM", "Download").remove(QChar(':')).trimmed());
}

void configure_logger(frmUSB_MAP& explorer, const QString& serial)
{
    // Asked before the read, so a refusal costs no exchange and leaves the explorer enabled.
    if (!pass_security(SECURITY_CONFIGURATION))
        return;
    ExchangeReport report;
    if (!Read_VT9000_Logger(serial, Vt9000ReadMode::Configuration, report, &explorer)) {
        explorer.resume();
        show_message(language_text("EXCHANGE_PROBLEMS", "READ_FAILED") + "\n\n" + report.summary());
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
    DeviceStatus status;
    {
        // The block ends the busy state before a box is opened, which may stay up for long.
        const DeviceBusy busy;
        status = ctlVT90001().Command_READ_USER_MANIFEST_TEXT(serial, manifest);
    }
    const QString title = language_text("GRAPH_TREE", "USER_MANIFEST") + ' ' + serial;
    if (!status) {
        ExchangeReport report;
        report.add(vt9000_problem(status));
        show_warning(message_text("MANIFEST_READ_FAILED") + "\n\n" + report.summary(), title);
    } else
        show_information(manifest.isEmpty() ? resource_text(common_text::not_set) : manifest, title);
}

} // namespace zento
