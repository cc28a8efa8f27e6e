#pragma once

#include "codecs/electrical_range.h"
#include "controls/vt9000/input_types.h"

namespace zento::vt9000 {

using codecs::electrical_range;
using codecs::ValueRange;

} // namespace zento::vt9000
