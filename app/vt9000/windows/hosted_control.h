#pragma once

#include "controls/vt9000/ctl_vt9000.h"

namespace zento {

/// The main window's VT9000 control, with its messages, progress and device-list event connected.
vt9000::ctlVT9000& ctlVT90001();

} // namespace zento
