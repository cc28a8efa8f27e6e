/*
 * Holds the control's settings, lists attached loggers and passes link events on to the host as
 * signals. Most settings live in the Link object that the control owns, while the dump size and
 * device filter are kept in the control itself. Setters store the new value and then emit
 * settings_changed, so a listener already reads the new state. Scanning waits for the bus, filters
 * devices by their USB description and traces what it finds in the link's debug log.
 */
#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/link.h"
#include "controls/vt9000/raise_error.h"
#include "platform/ports.h"
#include "platform/version.h"

#include <algorithm>

namespace zento::vt9000 {
namespace {

constexpr int longest_driver_timeout_ms = 5000;
constexpr float message_timeout_limit_s = 20;
constexpr qsizetype most_devices = 255;
constexpr auto bus_settling_time = 500ms;

// Both ends of the range are accepted: 0 and 5000 pass, while -1 and 5001 are refused. The second
// text tells RaiseError which setting was at fault.
std::chrono::milliseconds checked_timeout(int milliseconds, const QString& procedure)
{
    if (milliseconds < 0 || milliseconds > longest_driver_timeout_ms)
        RaiseError(-1, "TimeOut out of Range", procedure);
    return std::chrono::milliseconds(milliseconds);
}

// The caller supplies the opening bracket because the two callers space it differently. With
// bracket " [", name "a", version "1.2" and description "b" the result is "a [1.2]  [b]".
QString version_line(const QString& name, const QString& bracket, const std::optional<ComponentVersion>& found)
{
    return name + (found ? bracket + found->version + "]  [" + found->description + ']' : QString(" [unknown]"));
}

// The comparison is exact and case-sensitive, so a device whose description differs by one
// character is not mapped.
bool is_mapped(MAP_DEVICES filter, const QString& description)
{
    const bool vt9000 = description == "VT9000 Series Data Logger";
    const bool qmx = description == "QMX Series Data Logger";
    switch (filter) {
    case VT9000_ONLY:
        return vt9000;
    case QMX_ONLY:
        return qmx;
    case VT9000_AND_QMX:
        return vt9000 || qmx;
    }
    // Reached for a filter other than the three cases above, which then lets every device through.
    return true;
}

} // namespace

// The callback captures this control, which owns the Link through link_. It writes the trace line
// before emitting, so the log entry precedes whatever the connected slots do.
ctlVT9000::ctlVT9000(QObject* parent)
    : QObject(parent), link_(std::make_unique<Link>([this] {
          link_->debug.Write_Debug_Line("CRC bad");
          emit ReplyRejected(FT_RECEIVED_BAD_CRC);
      }))
{
}

// Defined here because the header only declares Link, and unique_ptr needs the complete type to
// delete it.
ctlVT9000::~ctlVT9000() = default;

FT_BaudRate ctlVT9000::BaudRate() const
{
    return link_->baud_rate;
}

void ctlVT9000::set_BaudRate(FT_BaudRate rate)
{
    link_->Close_Device();
    link_->baud_rate = rate;
    emit settings_changed();
}

FT_Flow_Control ctlVT9000::FlowControl() const
{
    return link_->flow_control;
}

void ctlVT9000::set_FlowControl(FT_Flow_Control flow)
{
    link_->Close_Device();
    link_->flow_control = flow;
    emit settings_changed();
}

int ctlVT9000::Read_TimeOUT() const
{
    return static_cast<int>(link_->read_timeout.count());
}

void ctlVT9000::set_Read_TimeOUT(int milliseconds)
{
    // The logger is closed before the value is checked, so a refused timeout also ends an open
    // connection.
    link_->Close_Device();
    link_->read_timeout = checked_timeout(milliseconds, "Read TimeOUT out of range");
    emit settings_changed();
}

int ctlVT9000::Write_TimeOUT() const
{
    return static_cast<int>(link_->write_timeout.count());
}

void ctlVT9000::set_Write_TimeOUT(int milliseconds)
{
    link_->Close_Device();
    link_->write_timeout = checked_timeout(milliseconds, "Write TimeOUT out of range");
    emit settings_changed();
}

float ctlVT9000::MessageTimeOut() const
{
    return link_->message_timeout_s;
}

void ctlVT9000::set_MessageTimeOut(float seconds)
{
    // Both limits are excluded, so 20 is refused. Written as a negated range, the test also
    // refuses NaN, for which every comparison is false.
    if (!(seconds > 0 && seconds < message_timeout_limit_s))
        RaiseError(-1, "TimeOut out of Range", "MessageTimeOUT");
    link_->message_timeout_s = seconds;
    emit settings_changed();
}

void ctlVT9000::set_DumpSize(VT9000_DUMP_DATA_SIZE bytes)
{
    // A size outside the limits is moved to the nearer one rather than refused.
    dump_size_ = std::clamp(bytes, DUMP_SIZE_32, DUMP_SIZE_248);
    emit settings_changed();
}

void ctlVT9000::set_mapped_usb_devices(MAP_DEVICES devices)
{
    mapped_devices_ = devices;
    emit settings_changed();
}

void ctlVT9000::set_Stop_Process(bool stop)
{
    // The flag is set before the device is closed, so it is already visible when the connection
    // goes away. It stays set until a call with false, which closes the device as well.
    link_->stop_requested = stop;
    link_->Close_Device();
}

int ctlVT9000::RetryCount() const
{
    return link_->retry_count;
}

void ctlVT9000::Reset_RetryCount()
{
    link_->retry_count = 0;
}

QString ctlVT9000::OCX_Version()
{
    return "OCX: " + zento_version().toString();
}

QString ctlVT9000::Company()
{
    return "Zento 2026";
}

QString ctlVT9000::Driver_Version(const QString& sysFile)
{
    return version_line(sysFile, " [", driver_version(sysFile));
}

QString ctlVT9000::DLL_Version(const QString& dllFile)
{
    return version_line(dllFile, " [ ", library_version(dllFile));
}

std::vector<FT_Device_Class> ctlVT9000::Get_FT_Map()
{
    link_->pause(bus_settling_time);
    const QList<UsbDevice> attached = available_usb_devices().mid(0, most_devices);
    const DebugLog& debug = link_->debug;
    debug.write_rule();
    debug.Write_Debug_Line(
        QString("Scan Network, Generic Devices = %1  (includes none VT9000 devices)").arg(attached.size()));

    std::vector<FT_Device_Class> loggers;
    // The stored index is the position among all attached devices, including those the filter
    // drops. If only the third device is mapped, its entry carries index 2.
    for (int index = 0; index < attached.size(); ++index) {
        const UsbDevice& device = attached[index];
        const bool mapped = is_mapped(mapped_devices_, device.description);
        debug.write_fields(QString("Scan Network, Device %1, ").arg(attached.size()),
                           {{"Description = ", device.description},
                            {"Serial = ", device.serial_number},
                            {"USB Location (hex) = ", QString::number(device.location, 16).toUpper()},
                            {"isVT9000 = ", debug_text(mapped)}});
        if (mapped)
            loggers.push_back({index, device.location, device.serial_number, device.description});
    }
    debug.Write_Debug_Line(QString("Scan Network, Device Class Count =  %1").arg(loggers.size()));
    return loggers;
}

void ctlVT9000::report_firmware_progress(double done, double estimated_days)
{
    link_->call_host([&] { emit UpdateFirmwareBar(done, estimated_days); });
}

} // namespace zento::vt9000
