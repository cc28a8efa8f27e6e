/*
 * Stands between the program and the control for 1-Wire loggers: it sets up the configured
 * adapter, checks the logger on it, and turns the control's codes into words for the user. The
 * adapter search comes before the logger check, and reach_1wire_logger runs them in that order.
 * Both work on the one control that onewire_control hands out, and close its port when it reports
 * a failure.
 */
#include "app/onewire/onewire_port.h"

#include "app/core/device_service.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/onewire/onewire_texts.h"
#include "app/output/return_records.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace zento {
namespace {

using namespace onewire;

// A stored port of 99 ends the search before the control is touched.
constexpr int port_not_set = 99;
constexpr int port_not_set_text = 1484;
constexpr int longest_error_age_seconds = 30;

constexpr std::pair<DS_ERRORS, int> state_texts[] = {
    {DS_SETUP_FAILED, onewire_text::setup_failed},
    {DS_BUS_SHORTED, onewire_text::network_shorted},
    {DS_ADAPTER_NOT_CONNECTED, onewire_text::adapter_not_connected},
    {DS_SETUP_NOT_SUPPORTED, onewire_text::setup_not_supported},
    {DS_DRIVER_NOT_FOUND, onewire_text::driver_not_found},
    {DS_INVALID_SESSION, onewire_text::invalid_session},
    {DS_UNSUPPORTED_LOGGER, onewire_text::unsupported_logger},
    {DS_NO_LOGGER, onewire_text::no_logger},
};

constexpr std::pair<DS_ERRORS, const char*> failure_words[] = {
    {DS_BUSY, "BUSY"},
    {DS_PAGE_READ_FAILED, "DAMAGED_REPLY"},
    {DS_BUS_DISTURBED, "DAMAGED_REPLY"},
    {DS_PAGE_WRITE_FAILED, "PAGE_NOT_WRITTEN"},
    {DS_PAGE_REFUSED, "PAGE_REFUSED"},
    {DS_COMMAND_FAILED, "COMMAND_NOT_DONE"},
    {DS_MISSION_CHANGED, "MISSION_CHANGED"},
};

} // namespace

VT61T& onewire_control()
{
    return devices().device<VT61T>();
}

// state_texts is tried first and its text replaces the control's reason; a code in failure_words
// puts a translated text above the reason; with no match the reason is returned as it is.
QString onewire_failure_text(const DeviceStatus& status)
{
    const int code = status.code;
    for (const auto& [known, text] : state_texts) {
        if (known == code)
            return resource_text(text);
    }
    // The control's own account follows, which also tells whether a flat battery may be to blame.
    for (const auto& [known, key] : failure_words) {
        if (known == code)
            return language_text("EXCHANGE_PROBLEMS", key) + "\n\n" + status.reason;
    }
    return status.reason;
}

QString onewire_adapter_name(int adapter)
{
    static const std::map<int, int> texts = {{ADAPTER_DS9097E, onewire_text::ds9097e_adapter},
                                             {ADAPTER_DS1410E, onewire_text::ds1410e_adapter},
                                             {ADAPTER_DS9097U, onewire_text::ds9097u_adapter},
                                             {ADAPTER_DS9490R, onewire_text::ds9490r_adapter}};
    // An adapter number outside the table gives "?" rather than an exception from at().
    return texts.contains(adapter) ? resource_text(texts.at(adapter)) : "?";
}

void close_onewire_port()
{
    onewire_control().ClosePort();
}

void allow_ds1923_loggers()
{
    onewire_control().AllowDS1923 = true;
}

QString onewire_adapter_interface_version()
{
    return VT61T::Get_TMEX_Version();
}

QString onewire_library_version()
{
    return VT61T::Version();
}

DeviceStatus Search_1Wire_Adapter()
{
    Append_Log_Line("Search for Adapter and Device");
    // Status and picture are reset first, so that an early return leaves no earlier adapter name
    // or open port on show.
    devices().show_status(StatusPanel::Reader, {});
    devices().show_port_picture(PortPicture::Port_Closed);
    if (Software_Settings.onewire_port == port_not_set)
        return DeviceStatus::failure(resource_text(port_not_set_text));

    VT61T& control = onewire_control();
    // adapter_state takes no port, so the settings must reach the control first.
    control.set_port(Software_Settings.onewire_adapter, Software_Settings.onewire_port);
    devices().show_status(StatusPanel::Reader, onewire_adapter_name(Software_Settings.onewire_adapter));
    const DeviceStatus state = control.adapter_state();
    if (!state) {
        Append_Log_Line(state.reason);
        control.ClosePort();
        return state.worded(onewire_failure_text(state));
    }
    devices().show_port_picture(PortPicture::Port_Open);
    return DeviceStatus::success();
}

DeviceStatus Check_1Wire_Logger()
{
    VT61T& control = onewire_control();
    const DeviceStatus state = control.GetStatus();
    if (!state) {
        // Recorded before the port closes, because the entry is filed under the ROM id that the
        // control holds. It keeps the control's own reason; only the returned status gets the
        // user's words.
        record_1wire_error(state);
        control.ClosePort();
        return state.worded(onewire_failure_text(state));
    }
    shown_download().legacy_tag().Current_Tag_Info.manufacturer_serial_no = control.romID();
    return DeviceStatus::success();
}

DeviceStatus reach_1wire_logger()
{
    const DeviceStatus reached = Search_1Wire_Adapter();
    // The logger is asked only when the adapter answered; otherwise the adapter's failure is
    // passed on.
    return reached ? Check_1Wire_Logger() : reached;
}

QString Read_1Wire_Error_File()
{
    QFile file(VT61T::error_file());
    // A missing file has no valid time, for which secsTo gives 0, so it counts as fresh; the open
    // then fails and the text is empty.
    const bool fresh = QFileInfo(file).lastModified().secsTo(QDateTime::currentDateTime()) <= longest_error_age_seconds;
    return fresh && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void record_1wire_error(const DeviceStatus& failure)
{
    Append_Log_Line("1-Wire error: " + failure.reason);
    Add_RMA_Error_History(onewire_control().romID(), failure.reason, the_clock().now());
}

} // namespace zento
