#pragma once

#include "controls/vt9000/input_types.h"

namespace zento {

/// Whether a channel's values are temperatures, and so follow the temperature scale and statistics.
bool Is_Temperature_Channel(vt9000::All_Input_Types input_type, vt9000::All_Input_Linearisation linearisation,
                            bool scaled, vt9000::elect_icon_types icon);

/// A value to as many places as its kind of input resolves.
float Round_Channel_Value(vt9000::All_Input_Types input_type, float value,
                          vt9000::All_Input_Linearisation linearisation);

} // namespace zento
