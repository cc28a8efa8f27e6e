/*
 * Converts between engineering values and 16-bit counts, by a straight line over a fixed range for
 * each input type. Both directions take that range from `range_of`, so a change there alters what
 * existing counts mean. `whole_count` encodes for the two writers, which differ in what they do
 * with a count that does not fit: one gives 0 beyond `int`, the other clamps to two bytes.
 */
#include "codecs/scaled_value.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zento::codecs {
namespace {

using enum inputs::All_Input_Types;
using enum inputs::All_Input_Linearisation;

/// Every stored reading rests on these single-precision limits, so they must never change.
struct Range {
    float low;
    float high;
    int decimals;

    // Subtracts in single precision and widens only the result; widening the operands first could
    // shift counts and readings.
    double span() const { return high - low; }
};

std::optional<Range> range_of(All_Input_Types type, All_Input_Linearisation linearisation)
{
    switch (type) {
    case VOLTAGE_0_10V:
        return Range{-0.01f, 11, 6};
    case VOLTAGE_0_1V:
        return Range{-0.01f, 1.1f, 6};
    case VOLTAGE_0_100mV:
        return Range{-110, 110, 6};
    case CURRENT_4_20mA:
        return Range{-0.01f, 21, 4};
    case RTD:
    case Thermistor:
    case GENERIC_TEMPERATURE:
    case GENERIC_DEW_POINT:
        return Range{-200, 850, 2};
    case Slidewire:
    case HUMIDITY:
        return Range{-10, 110, 6};
    case THERMOCOUPLE:
        return linearisation == TC_mV ? Range{-10, 55, 3} : Range{-300, 2000, 2};
    case RTD_NARROW:
        return Range{-200, 260, 3};
    case ABSOLUTE_HUMIDITY:
        return Range{0, 1000, 2};
    case FREQUENCY:
        break;
    }
    return std::nullopt;
}

double whole_count(float value, All_Input_Types type, All_Input_Linearisation linearisation)
{
    const std::optional<Range> range = range_of(type, linearisation);
    if (!range)
        return round_half_even(value);
    // 4 mA on `CURRENT_4_20mA` gives (4 + 0.01) / 21.01 * 65535, about 12508.1, so the count is
    // 12508.
    return round_half_even((double{value} - range->low) / range->span() * full_scale_count);
}

} // namespace

bool Has_Scaled_Range(All_Input_Types inputType, All_Input_Linearisation inputLin)
{
    return range_of(inputType, inputLin).has_value();
}

float ScaledIntegerToSingle(int scaledint, All_Input_Types inputType, All_Input_Linearisation inputLin)
{
    const std::optional<Range> range = range_of(inputType, inputLin);
    if (!range)
        return 0;

    // Widened before `abs`, because the lowest `int` has no positive counterpart.
    const double count = std::abs(static_cast<double>(scaledint));
    const auto value = static_cast<float>(range->low + count / full_scale_count * range->span());
    return static_cast<float>(round_half_even(value, range->decimals));
}

int SingleToScaledInteger(float x, All_Input_Types inputType, All_Input_Linearisation inputLin)
{
    const double count = whole_count(x, inputType, inputLin);
    // Tested before the cast, which is undefined for a double outside `int`; a NaN fails both
    // comparisons and gives 0.
    const bool fits = count >= std::numeric_limits<int>::min() && count <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(count) : 0;
}

void TransferSingle2ByteArrayViaScaledInt(int StartP, float nSingle, All_Input_Types inputType, QByteArray& byteArray,
                                          All_Input_Linearisation inputLin)
{
    const double count = whole_count(nSingle, inputType, inputLin);
    const int word = count > 0 ? static_cast<int>(std::min<double>(count, full_scale_count)) : 0;
    for (int i = 0; i < 2; ++i) {
        // Each byte is tested by itself, so a `StartP` of -1 still writes the high byte, at
        // position 0.
        const qsizetype position = qsizetype{StartP} + i;
        if (position >= 0 && position < byteArray.size())
            byteArray[position] = static_cast<char>(word >> (8 * i));
    }
}

} // namespace zento::codecs
