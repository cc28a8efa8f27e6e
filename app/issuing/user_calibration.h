#pragma once

#include "app/issuing/family.h"
#include "app/loggers/ibutton_calibration.h"

#include <optional>
#include <variant>

namespace zento {

enum class CalibrationChannel { Temperature, Humidity };

/// A reading is gain x value + offset. Temperature offsets are in °C whatever the scale on show.
struct GainAndOffset {
    float gain = 1;
    float offset = 0;
};

/// The key of a text in the section BUTTON_CALIBRATION.
using CalibrationRefusal = const char*;

inline constexpr Range typed_gain_limits{0.1F, 2};
Range offset_limits(CalibrationChannel channel);

/// The calibration that takes the logger's readings at a high and a low point to those of a reference (°C or %RH).
std::variant<GainAndOffset, CalibrationRefusal> two_point_calibration(CalibrationChannel channel, Range reference,
                                                                      Range logger);

/// What to write into a logger that holds `current` when the user entered `typed`; nothing when it can stay.
std::optional<UserCalibration> calibration_to_write(const UserCalibration& current, const UserCalibration& typed,
                                                    bool has_humidity);

} // namespace zento
