#pragma once

#include "platform/input_types.h"

#include <QByteArray>

namespace zento::codecs {

using inputs::All_Input_Linearisation;
using inputs::All_Input_Types;

/// The count that stands for the top of an input type's range; 0 stands for its bottom.
inline constexpr int full_scale_count = 65535;

/// Whether counts of this input type stand for values. For a type without a range, such as `FREQUENCY` or one that
/// this control does not know, a count is only a count.
bool Has_Scaled_Range(All_Input_Types inputType, All_Input_Linearisation inputLin);

/// The value of a count (its sign is ignored), rounded to the input type's decimals.
/// An input type without a range, such as `FREQUENCY`, gives 0.
float ScaledIntegerToSingle(int scaledint, All_Input_Types inputType, All_Input_Linearisation inputLin);

/// The count of a value. It is not limited: a value outside the range gives a count outside 0..65535.
/// An input type without a range gives the value itself, rounded; a value that no count can hold gives 0.
int SingleToScaledInteger(float x, All_Input_Types inputType, All_Input_Linearisation inputLin);

/// Writes the count of a value, limited to 0..65535, low byte first. Positions outside the array are skipped.
void TransferSingle2ByteArrayViaScaledInt(int StartP, float nSingle, All_Input_Types inputType, QByteArray& byteArray,
                                          All_Input_Linearisation inputLin);

} // namespace zento::codecs
