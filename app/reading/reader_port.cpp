/*
 * Holds the one serial link to the tag reader in the device service and switches the reader
 * through the link's RTS and DTR lines. Opening first closes the port and then tries the
 * configured number a few times. What power on and power off do depends on the reader kind, worked
 * out afresh from the settings at each call. Progress and failures go to the status bar and the
 * log, never to a box.
 */
#include "app/reading/reader_port.h"

#include "app/core/device_busy.h"
#include "app/core/device_service.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/logger_family.h"
#include "app/reading/reading_texts.h"
#include "platform/ports.h"
#include "platform/serial_link.h"

#include <functional>
#include <vector>

namespace zento {
namespace {

constexpr int port_error_text = 396;

constexpr int baud_rate = 9600;
constexpr int open_tries = 3;
constexpr auto pause_between_tries = 50ms;
constexpr auto pause_before_closing = 200ms;
constexpr auto pause_before_power_off = 100ms;
constexpr auto settling_time = 500ms;

struct ReaderLink {
    // Both lines start low, since raising RTS is what switches a reader on in Reader_Power_On().
    ReaderLink()
    {
        link->set_rts(false);
        link->set_dtr(false);
    }

    std::unique_ptr<SerialLink> link = make_serial_link();
};

// `busy` lives until the pause is over, so the devices count as busy for the whole wait.
void hold(Clock::Duration length)
{
    const DeviceBusy busy;
    the_clock().pause(length);
}

/// Tries a few times: a port that has just been closed may not be free yet.
bool open_configured_port()
{
    const QString number = QString::number(Software_Settings.serial_port);
    // A port that is already open skips the loop and counts as a success. Otherwise the pauses
    // fall before the second and third tries, which adds 100 ms at most.
    for (int attempt = 0; attempt < open_tries && !Is_Reader_Port_Open(); ++attempt) {
        if (attempt > 0)
            hold(pause_between_tries);
        MSComm1().open(com_port_device(Software_Settings.serial_port), baud_rate);
    }
    if (!Is_Reader_Port_Open()) {
        devices().show_reader(resource_text(port_error_text), PortPicture::Port_Closed);
        Append_Log_Line("Failed to open Com " + number);
        Append_Log_Line(MSComm1().error_text());
        return false;
    }
    devices().show_reader("Com" + number + resource_text(reading_text::port_open), PortPicture::Port_Open);
    Append_Log_Line("Com" + number + " Open");
    return true;
}

/// What is to happen once the reader has been switched off.
struct PowerOffActions {
    std::vector<std::function<void()>> actions;
};

} // namespace

// Actions add up and are not removed here, so one registered twice runs twice at each switch-off.
// Whatever an action captures must stay valid as long as the device service does.
void after_reader_power_off(std::function<void()> action)
{
    devices().device<PowerOffActions>().actions.push_back(std::move(action));
}

SerialLink& MSComm1()
{
    return *devices().device<ReaderLink>().link;
}

bool Is_Reader_Port_Open()
{
    return MSComm1().is_open();
}

bool open_reader_port_silently()
{
    show_port_closed();
    MSComm1().set_rts(false);
    // An open port keeps RTS low for 200 ms before it closes; a closed one needs no wait.
    if (Is_Reader_Port_Open())
        hold(pause_before_closing);
    Close_Reader_Port();
    // A 1-Wire adapter ends the expression early: the result is true although the serial port
    // stays closed.
    return reader_kind_of(Software_Settings.reader_type) == ReaderKind::OneWireAdapter || open_configured_port();
}

// Closes nothing first, so a port that is still open is left as it is.
void Reopen_Reader_Port()
{
    open_configured_port();
}

void Close_Reader_Port()
{
    MSComm1().close();
}

void show_port_closed()
{
    devices().show_reader(language_text("READ_TAG", "PORT_CLOSED"), PortPicture::Port_Closed);
}

void Reader_Power_On()
{
    const ReaderKind reader = reader_kind_of(Software_Settings.reader_type);
    if (reader == ReaderKind::InductiveReader) {
        MSComm1().set_rts(true);
        devices().show_status(StatusPanel::ReaderState, "H");
        hold(settling_time);
    } else if (reader == ReaderKind::InfraRedReader) {
        MSComm1().set_rts(true);
        MSComm1().set_dtr(true);
        hold(settling_time);
    }
    Append_Log_Line("Reader switched ON");
}

void Reader_Power_Off()
{
    const int type = Software_Settings.reader_type;
    const ReaderKind reader = reader_kind_of(type);
    if (reader == ReaderKind::InductiveReader) {
        hold(pause_before_power_off);
        MSComm1().set_rts(false);
        devices().show_status(StatusPanel::ReaderState, "L");
        // The actions run after RTS has dropped, because one of them may power the reader again;
        // run earlier, that power would be cut at once.
        for (const std::function<void()>& action : devices().device<PowerOffActions>().actions)
            action();
    } else if (reader == ReaderKind::InfraRedReader) {
        hold(pause_before_power_off);
        MSComm1().set_rts(false);
        MSComm1().set_dtr(false);
        devices().show_status(StatusPanel::ReaderState, {});
    } else if (reader == ReaderKind::OneWireAdapter) {
        Close_Reader_Port();
        // Several families can share this reader type, and each one has to let go of the adapter.
        for (const LoggerFamily* family : installed_logger_families().of_reader(type))
            family->release_reader();
        devices().show_status(StatusPanel::ReaderState, {});
        devices().show_reader({}, PortPicture::Port_Closed);
    } else if (reader == ReaderKind::UsbCable) {
        Close_Reader_Port();
        devices().show_reader("VT9000 USB", PortPicture::USB);
    }
    Append_Log_Line("Turn Reader OFF");
}

} // namespace zento
