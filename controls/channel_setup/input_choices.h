#pragma once

#include "controls/vt9000/electrical_range.h"
#include "controls/vt9000/input_types.h"

#include <QString>

#include <optional>
#include <vector>

namespace zento::channel_setup {

using vt9000::All_Input_Linearisation;
using vt9000::All_Input_Types;
using vt9000::ValueRange;

/// What a version text that names no revision counts as.
inline constexpr int oldest_revision = 5;

/// The number behind the last "-" of a version text. Throws `Failure` when it lies outside 0..255.
int Firmware_Revision(const QString& version);

struct InputChoice {
    const char* text;
    All_Input_Types type;
    int first_revision = 0;
};

struct Curve {
    const char* text;
    All_Input_Linearisation code;
    std::optional<ValueRange> measuring_range = {}; ///< of a sensor: degrees Celsius, ohms or millivolts
    int first_revision = 0;
    int last_revision = 255;
};

/// The input types and the linearisations that a firmware revision offers, in the order of their lists.
std::vector<InputChoice> input_choices(int revision);
std::vector<Curve> curves_of(All_Input_Types type, int revision);

/// Whether the levels and the range of such an input are temperatures.
bool measures_temperature(All_Input_Types type, All_Input_Linearisation curve);

/// These laws mean nothing without an engineering scale.
bool is_root_law(All_Input_Linearisation curve);

/// What may be entered as a level of an input that is not scaled. Temperatures are in degrees Celsius.
ValueRange unscaled_level_limits(All_Input_Types type);

} // namespace zento::channel_setup
