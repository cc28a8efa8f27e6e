#pragma once

#include "controls/vt9000/input_types.h"

#include <QString>

#include <optional>

namespace zento::vt9000 {

// Calibration values travel as words. A value outside its range is encoded as the nearest end.

/// The revision of a version text such as "RM-8817-24"; nothing for firmware of another line.
std::optional<int> standard_revision(const QString& version);

float Decode_Universal_Gain(int count, All_Input_Types range, const QString& version);
int Encode_Universal_Gain(float gain, All_Input_Types range, const QString& version);
float Decode_Universal_Offset(int count);
int Encode_Universal_Offset(float offset);
float Decode_User_Gain(int count);
int Encode_User_Gain(float gain);
float Decode_User_Offset(int count);
int Encode_User_Offset(float offset);

} // namespace zento::vt9000
