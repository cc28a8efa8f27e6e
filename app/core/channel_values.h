#pragma once

#include "platform/input_types.h"

namespace zento {

/// Whether a channel's values are temperatures, and so follow the temperature scale and statistics.
bool Is_Temperature_Channel(inputs::All_Input_Types input_type, inputs::All_Input_Linearisation linearisation,
                            bool scaled, inputs::elect_icon_types icon);

/// A value to as many places as its kind of input resolves.
float Round_Channel_Value(inputs::All_Input_Types input_type, float value,
                          inputs::All_Input_Linearisation linearisation);

} // namespace zento
