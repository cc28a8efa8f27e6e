/*
 * Converts readings between temperature scales and between 16-bit codes and values, derives dew
 * point and absolute humidity, and damps steps between readings. The Celsius and Fahrenheit
 * conversions return unrounded floats, while the scaling and humidity results are rounded to two
 * places. Where a division by zero is possible the result is an optional, which the caller must
 * test before use. The display helpers ask Software_Settings for the scale at each call.
 */
#include "app/core/conversions.h"

#include "app/core/machine.h"
#include "app/core/settings.h"
#include "platform/numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

constexpr int full_scale_code = 65535;

float to_two_places(double value)
{
    return static_cast<float>(round_half_even(value, 2));
}

} // namespace

float Convert_C_To_F(float celsius)
{
    return static_cast<float>(celsius * 1.8 + 32);
}

float Convert_F_To_C(float fahrenheit)
{
    return static_cast<float>((fahrenheit - 32.0) * (5.0 / 9.0));
}

float to_display_temperature(float celsius)
{
    return Software_Settings.fahrenheit() ? Convert_C_To_F(celsius) : celsius;
}

float from_display_temperature(float shown)
{
    return Software_Settings.fahrenheit() ? Convert_F_To_C(shown) : shown;
}

QString Get_Temperature_Unit_Text()
{
    return QString(Machine_Info.single_byte_code_page ? "°" : " ") + (Software_Settings.fahrenheit() ? 'F' : 'C');
}

float Scale_16Bit_Code(int code, float low, float high)
{
    // For a range of -40 to 85, code 13107 is a fifth of full scale: 0.2 * 125 - 40 gives -15.
    return to_two_places(static_cast<double>(code) / full_scale_code * std::abs(high - low) + low);
}

std::optional<int> Scale_To_16Bit_Code(float value, float low, float high)
{
    if (high == low)
        return std::nullopt;
    const double fraction = std::abs((static_cast<double>(value) - low) / (high - low));
    // A value above the range stops at full scale: 150 in 0 to 100 is a fraction of 1.5 and still
    // gives 65535.
    return std::min(round_to_int(fraction * full_scale_code), full_scale_code);
}

std::optional<float> Calculate_Dew_Point(float celsius, float relative_humidity)
{
    // The Magnus form over water.
    constexpr double beta = 17.62;
    constexpr double lambda = 243.12;
    constexpr double log10_of_e = 0.4343;
    constexpr float driest = 0.01F;
    constexpr double coldest = -100;

    // The logarithm of zero is infinite, so humidity is held at 0.01 or more.
    const double humidity = std::max(relative_humidity, driest);
    // The first term is close to ln(humidity / 100). At 100 % it nearly vanishes, and the dew
    // point comes out at about the temperature itself.
    const double b = (std::log(humidity) * log10_of_e - 2) / log10_of_e + beta * celsius / (lambda + celsius);
    const double dew_point = lambda * b / (beta - b);
    // Must come before the limit of -100, since std::max would turn minus infinity into a
    // plausible dew point.
    if (!std::isfinite(dew_point))
        return std::nullopt;
    return to_two_places(std::max(dew_point, coldest));
}

float Calculate_Absolute_Humidity(float celsius, float relative_humidity)
{
    const double t = to_two_places(celsius);
    // At 0 °C only the constant is left, so 50 % humidity gives 4.9034 / 2, rounded to 2.45.
    const double saturated = 4.9034 + t * (0.337 + t * (0.0095 + t * (0.0002 + t * 0.000002)));
    // The polynomial dips below zero in deep frost.
    return to_two_places(std::max(0.0, saturated * to_two_places(relative_humidity) / 100));
}

float Square_Root_Single(float value)
{
    return std::sqrt(value);
}

std::optional<double> Convert_Point_Text_To_Number(QString& text)
{
    const QLocale locale;
    // The caller's text keeps the comma even if it then fails to parse.
    if (locale.decimalPoint() == ",") {
        if (const qsizetype point = text.indexOf('.'); point >= 0)
            text[point] = ',';
    }
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<float> Apply_Adaptive_Filter(float strength, int divisor, float value, float previous)
{
    constexpr float smallest_filtered_step = 0.07F;

    if (strength <= 0)
        return value;
    const float step = value - previous;
    // Tiny steps pass undamped. They return before the divisor is looked at, so a divisor of 0
    // does no harm here.
    if (std::abs(step) < smallest_filtered_step)
        return to_two_places(value);
    if (divisor == 0)
        return std::nullopt;
    // With strength and divisor both 10 and a previous value of 20, a step to 21 gives 20.5 (half
    // of it), while a step to 24 gives 23.2 (four fifths).
    return to_two_places(previous + step / (1 + static_cast<double>(strength) / divisor / std::abs(step)));
}

} // namespace zento
