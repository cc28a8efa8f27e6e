/*
 * Converts calibration gains and offsets to and from the counts that the logger stores. Each kind
 * of value has a span, and a count from 0 to full scale lies linearly between its two ends. For
 * universal gains the span depends on the input type and, for the RTD types, on the firmware
 * revision, so encoding and decoding must be given the same version text.
 */
#include "controls/vt9000/calibration_codecs.h"

#include "controls/vt9000/scaled_value.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento::vt9000 {
namespace {

constexpr int first_revision_with_relative_rtd_gain = 24;

struct Span {
    double low;
    double width;

    double value_of(int count) const { return low + count / double{full_scale_count} * width; }

    int count_of(double value) const
    {
        // Values below the span give 0 and values above it give full scale. Not-a-number gives 0
        // as well, since it fails the comparison and so never reaches the cast to int.
        const double count = (value - low) / width * full_scale_count;
        return count > 0 ? static_cast<int>(round_half_even(std::min<double>(count, full_scale_count))) : 0;
    }
};

constexpr Span between(float low, float high)
{
    // Widened to double before subtracting, so the width is not rounded to a float.
    return {low, double{high} - low};
}

constexpr Span universal_offsets{-1, 2};
constexpr Span user_offsets{-5, 10};
/// In millionths, so that a gain of exactly 1 lies exactly in the middle.
constexpr double user_gain_unit = 1e6;
constexpr Span user_gains{950'000, 100'000};

std::optional<Span> universal_gains(All_Input_Types range, const QString& version)
{
    // An empty optional compares less than any number, so firmware of another line gets the older,
    // absolute RTD ranges.
    const bool relative = standard_revision(version) >= first_revision_with_relative_rtd_gain;
    constexpr Span relative_gains = between(0.89f, 1.11f);
    switch (range) {
    case VOLTAGE_0_10V:
        return between(0.0000946f, 0.0002838f);
    case VOLTAGE_0_1V:
        return between(0.000009115f, 0.000027345f);
    case VOLTAGE_0_100mV:
        return between(0.001075f, 0.003225f);
    case CURRENT_4_20mA:
        return between(0.000175f, 0.000525f);
    case RTD:
        return relative ? relative_gains : between(0.0028f, 0.0084f);
    case Thermistor:
        return between(0.00225f, 0.00675f);
    case THERMOCOUPLE:
        return between(0.00054f, 0.00162f);
    case RTD_NARROW:
        return relative ? relative_gains : between(0.001f, 0.005f);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> standard_revision(const QString& version)
{
    const QString line = "RM-8817-";
    // Exactly two characters must follow the prefix. If they are not a number, the result is 0 and
    // not nothing.
    if (version.size() != line.size() + 2 || !version.startsWith(line))
        return std::nullopt;
    return version.right(2).toInt();
}

float Decode_Universal_Gain(int count, All_Input_Types range, const QString& version)
{
    const std::optional<Span> gains = universal_gains(range, version);
    return gains ? static_cast<float>(gains->value_of(count)) : 1.0f;
}

int Encode_Universal_Gain(float gain, All_Input_Types range, const QString& version)
{
    // A type without a gain range decodes to 1 whatever the count. The narrow span around 1 is its
    // counterpart for encoding: a gain of 1 lands about mid-scale, and anything outside is clamped
    // to an end.
    return universal_gains(range, version).value_or(between(0.99999f, 1.00001f)).count_of(gain);
}

float Decode_Universal_Offset(int count)
{
    return static_cast<float>(round_half_even(universal_offsets.value_of(count), 5));
}

int Encode_Universal_Offset(float offset)
{
    return universal_offsets.count_of(offset);
}

float Decode_User_Gain(int count)
{
    // The span is in millionths, so the value is divided back before rounding: mid-scale is
    // 1,000,000 and gives exactly 1.
    return static_cast<float>(round_half_even(user_gains.value_of(count) / user_gain_unit, 7));
}

int Encode_User_Gain(float gain)
{
    // A gain of 1.02 becomes 1,020,000, which lies 70,000 into a span of 100,000 and so encodes as
    // about 0.7 of full scale.
    return user_gains.count_of(gain * user_gain_unit);
}

float Decode_User_Offset(int count)
{
    return static_cast<float>(round_half_even(user_offsets.value_of(count), 5));
}

int Encode_User_Offset(float offset)
{
    return user_offsets.count_of(offset);
}

} // namespace zento::vt9000
