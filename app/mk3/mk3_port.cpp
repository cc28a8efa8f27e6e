/*
 * Passes the one serial port back and forth between the reader's own link and the Mk3 control, and
 * words the control's result codes. Opening closes the reader's link first, then opens the
 * control's port and switches the reader on. Closing undoes only the control's side, and the end
 * of a Mk3Session gives the port back to the reader's link. The control lives in the device
 * service, and its Port_Open state tells these functions who holds the port.
 */
#include "app/mk3/mk3_port.h"

#include "app/core/command_status.h"
#include "app/core/device_service.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/mk3/mk3_snapshot.h"
#include "app/reading/reader_port.h"
#include "app/reading/reading_texts.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"

#include <QHash>

namespace zento {
namespace {

constexpr auto probe_settling_time = 100ms;
// The wait comes on top of the settling time, so a probe takes at least 100 + 2500 = 2600 ms
// before the tag is asked anything.
constexpr auto tag_power_up_time = 2500ms;

/// The control shares the reader's port with the reader's link, and says on the status bar whether a tag is there.
struct HostedMk3Control {
    // The power-off hook keeps a pointer to this object, so the object must stay where it is for
    // as long as the hook can run.
    HostedMk3Control()
    {
        QObject::connect(&control, &mk3::VT45xMk3Tag::TagPresent, &control,
                         [](bool present) { devices().show_status(StatusPanel::ReaderState, present ? "H" : "L"); });
        QObject::connect(&control, &mk3::VT45xMk3Tag::failure_noted, &control,
                         [](const QString& reason) { Append_Log_Line("Mk3 control: " + reason); });
        // While the control has the port, it is still talking to its tag.
        after_reader_power_off([this] {
            // Without this, a power-off of the reader in the middle of an exchange would leave the
            // control talking to a tag without power.
            if (control.Port_Open())
                control.set_Reader_On(true);
        });
    }

    mk3::VT45xMk3Tag control;
};

} // namespace

// Opening, closing and the session's end each fetch the control here and ask it whether its port
// is open, so they depend on getting the same object.
mk3::VT45xMk3Tag& mk3_control()
{
    return devices().device<HostedMk3Control>().control;
}

void open_mk3_port(std::chrono::milliseconds settling_time)
{
    // Both links use the same serial port, so the reader's must let go before the control can open
    // it.
    Close_Reader_Port();
    show_port_closed();
    Append_Log_Line("Closed the reader's port for the Mk3 control");

    mk3::VT45xMk3Tag& control = mk3_control();
    // A failed read attempt leaves the port open and the next one comes straight here, so the port
    // is closed and opened afresh.
    if (control.Port_Open())
        control.set_Port_Open(false);
    control.set_Port_Number(Software_Settings.serial_port);
    control.set_Port_Open(true);
    the_clock().pause(settling_time);

    devices().show_status(StatusPanel::Reader, "Mk3 Com" + QString::number(Software_Settings.serial_port) +
                                                   resource_text(reading_text::port_open));
    devices().show_port_picture(PortPicture::Port_Open);
    Append_Log_Line("Mk3 control: opened the reader's port for VT45x Mk3");
    control.set_Reader_On(true);
}

// May be called when the port is already closed: the control is then left alone, and only the
// status and the log are brought up to date.
void close_mk3_port()
{
    mk3::VT45xMk3Tag& control = mk3_control();
    if (control.Port_Open()) {
        control.set_Reader_On(false);
        control.set_Port_Open(false);
    }
    show_port_closed();
    Append_Log_Line("Mk3 control: closed the reader's port for VT45x Mk3");
}

Mk3Session::~Mk3Session()
{
    // A read closes the port itself, but a successful probe leaves it open, as does an exception
    // that cuts the work short.
    if (mk3_control().Port_Open())
        close_mk3_port();
    Reopen_Reader_Port();
}

// A tag that fails to identify itself becomes a failure status. A port that cannot be opened
// raises a plain Failure, which is not caught here and reaches the caller.
TAG_COMMAND_STATUS Open_Mk3_Port_And_Identify()
{
    open_mk3_port(probe_settling_time);
    the_clock().pause(tag_power_up_time);
    try {
        Append_Log_Line("VT45x Mk3 Present ----- " + identify_mk3_tag(mk3_control()).text);
        return TAG_COMMAND_STATUS::success();
    } catch (const Mk3ReadFailure& failure) {
        close_mk3_port();
        TAG_COMMAND_STATUS status = TAG_COMMAND_STATUS::failure(failure.description(), failure.number());
        status.reason = failure.reason();
        return status;
    }
}

QString Mk3_Error_Text(int code)
{
    static const QHash<int, const char*> keys = {
        {mk3::SYNTAX_ERROR, "SYNTAX_ERROR"},
        {mk3::PASSCODE_INCORRECT, "PASSCODE_INCORRECT"},
        {mk3::ACCESS_DENIED, "ACCESS_DENIED"},
        {mk3::COMMAND_SEQUENCE_ERROR, "COMMAND_SEQUENCE_ERROR"},
        {mk3::PARAMETER_ERROR, "PARAMETER_ERROR"},
        {mk3::BAD_CALIBRATION, "BAD_CALIBRATION"},
        {mk3::INCORRECT_LOGGER_TYPE, "INCORRECT_LOGGER_TYPE"},
        {mk3::READER_LOG_NOT_UPDATED, "READER_LOG_NOT_UPDATED"},
        {mk3::NO_READINGS_TAKEN, "NO_READINGS_TAKEN"},
        {mk3::UNSUPPORTED_COMMAND_ERROR, "UNSUPPORTED_COMMAND_ERROR"},
        {mk3::BAD_FACTORY_PASSWORD_ACTIVEX, "BAD_FACTORY_PASSWORD"},
        {mk3::NO_REPLY, "NO_REPLY"},
        {mk3::UNSPECIFIED_ERROR, "UNSPECIFIED_ERROR"},
        {mk3::UNEXPECTED_REPLY, "UNEXPECTED_REPLY"},
        {mk3::ALL_OK, nullptr},
    };
    // A code missing from the table gives the text for UNKNOWN_ERROR, while ALL_OK is listed with
    // a null key and so gives an empty string.
    const char* key = keys.value(code, "UNKNOWN_ERROR");
    return key ? language_text("MK3_ERRORS", key) : QString();
}

} // namespace zento
