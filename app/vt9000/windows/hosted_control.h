#pragma once

#include "controls/vt9000/ctl_vt9000.h"

namespace zento {

/// The VT9000 control of the device service, with its progress event connected.
vt9000::ctlVT9000& ctlVT90001();

/// The speed, flow control, time-outs and dump size of the USB network, which the explorer sets when it opens.
void set_up_link(vt9000::ctlVT9000& control);

} // namespace zento
