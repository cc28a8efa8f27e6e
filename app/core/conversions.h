#pragma once

#include <QString>

#include <optional>

namespace zento {

float Convert_C_To_F(float celsius);
float Convert_F_To_C(float fahrenheit);

/// A temperature in the scale in force, and back.
float to_display_temperature(float celsius);
float from_display_temperature(float shown);

/// "°C" or "°F", by the scale in force.
QString Get_Temperature_Unit_Text();

/// What the user is told of a conversion that would divide by zero: with the warning icon for a 16-bit code, without
/// an icon and under the routine's title for the others. What stands in for the result follows the title.
inline const QString division_by_zero_text = QStringLiteral("Division by zero");
inline const QString dew_point_title = QStringLiteral("Generate Dew Point");
inline constexpr float failed_dew_point = -99;
inline const QString adaptive_filter_title = QStringLiteral("Improved Adaptive Filter");
inline constexpr float failed_filter_value = 0;

/// The value that a code of 0 to 65535 stands for between `low` and `high`, to two places.
float Scale_16Bit_Code(int code, float low, float high);
/// The reverse; nothing for an empty range, which the caller tells as division_by_zero_text and counts as 0.
std::optional<int> Scale_To_16Bit_Code(float value, float low, float high);

/// In °C, to two places and not below -100; nothing when the formula divides by zero, which the caller tells as
/// division_by_zero_text under dew_point_title and counts as failed_dew_point.
std::optional<float> Calculate_Dew_Point(float celsius, float relative_humidity);
/// In g/m³, to two places.
float Calculate_Absolute_Humidity(float celsius, float relative_humidity);

float Square_Root_Single(float value);

/// A number written with a point, in a locale whose decimal character may be a comma; nothing when it is none. The
/// first point of the text becomes the locale's comma.
std::optional<double> Convert_Point_Text_To_Number(QString& text);

/// Smooths a step from `previous` to `value`: the smaller the step, the more it is damped. Nothing for a divisor of 0
/// that the step would need, which the caller tells as division_by_zero_text under adaptive_filter_title and counts as
/// failed_filter_value.
std::optional<float> Apply_Adaptive_Filter(float strength, int divisor, float value, float previous);

} // namespace zento
