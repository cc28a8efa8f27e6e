#pragma once

#include "controls/onewire/types.h"

/// The calibration page: a marker, the four singles of BUTTON_CAL (low byte first), zeros, and a CRC-16 of it all.
namespace zento::onewire {

QByteArray encode_calibration(const BUTTON_CAL& calibration);
CalibrationPage decode_calibration(const QByteArray& page, BUTTON_CAL& calibration);

/// With the offsets limited, and 1 in place of a gain that cannot be meant.
BUTTON_CAL within_limits(BUTTON_CAL calibration);

} // namespace zento::onewire
