#include "app/core/machine.h"

namespace zento {

MACHINE_INFO Machine_Info;

} // namespace zento
