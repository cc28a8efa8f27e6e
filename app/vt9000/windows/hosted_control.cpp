/*
 * Keeps the one driver control that the VT9000 windows share, and sets up its link. The device
 * service hands out the control together with its progress connection.
 */
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/vt9000_driver.h"

#include "app/core/device_service.h"
#include "app/vt9000/windows/read_progress.h"

namespace zento {
namespace {

using vt9000::ctlVT9000;

// Connecting in the constructor means that whoever asks for the control first, its progress
// already reaches the progress display.
struct ConnectedControl {
    ConnectedControl() { QObject::connect(&control, &ctlVT9000::UpgradeProgressBar, Show_VT9000_Progress); }

    ctlVT9000 control;
};

constexpr int driver_timeout_ms = 50;

} // namespace

void set_up_link(ctlVT9000& control)
{
    control.set_BaudRate(vt9000::BAUD_76800);
    control.set_FlowControl(vt9000::FT_FLOW_NONE);
    control.set_Read_TimeOUT(driver_timeout_ms);
    control.set_Write_TimeOUT(driver_timeout_ms);
    control.set_DumpSize(vt9000::DUMP_SIZE_248);
    control.set_MessageTimeOut(vt9000::default_message_timeout);
}

ctlVT9000& ctlVT90001()
{
    return devices().device<ConnectedControl>().control;
}

void map_qmx_usb_devices_only()
{
    ctlVT90001().set_mapped_usb_devices(vt9000::QMX_ONLY);
}

} // namespace zento
