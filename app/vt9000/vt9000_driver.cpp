/*
 * Gathers the four version texts through static functions of the control, so no control object is
 * needed.
 */
#include "app/vt9000/vt9000_driver.h"

#include "controls/vt9000/ctl_vt9000.h"

namespace zento {

Vt9000DriverVersions vt9000_driver_versions()
{
    using vt9000::ctlVT9000;
    return {ctlVT9000::Company(), ctlVT9000::OCX_Version(), ctlVT9000::DLL_Version("libQt6SerialPort"),
            ctlVT9000::Driver_Version("ftdi_sio")};
}

} // namespace zento
