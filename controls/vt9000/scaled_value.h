#pragma once

#include "codecs/scaled_value.h"
#include "controls/vt9000/input_types.h"

namespace zento::vt9000 {

// The count conversion is the control's public member, and lives below every driver so that the store scales counts
// without linking one.
using codecs::full_scale_count;
using codecs::Has_Scaled_Range;
using codecs::ScaledIntegerToSingle;
using codecs::SingleToScaledInteger;
using codecs::TransferSingle2ByteArrayViaScaledInt;

} // namespace zento::vt9000
