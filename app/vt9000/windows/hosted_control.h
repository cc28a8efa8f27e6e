#pragma once

#include "app/vt9000/vt9000_driver.h"
#include "controls/vt9000/ctl_vt9000.h"

namespace zento {

/// The speed, flow control, time-outs and dump size of the USB network, which the explorer sets when it opens.
void set_up_link(vt9000::ctlVT9000& control);

} // namespace zento
