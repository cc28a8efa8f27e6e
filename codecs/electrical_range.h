#pragma once

#include "platform/input_types.h"

#include <optional>

namespace zento::codecs {

struct ValueRange {
    float lo = 0;
    float hi = 0;

    constexpr float span() const { return hi - lo; }
};

/// The electrical values that the two ends of an engineering scale stand for; nothing for an input that is never
/// scaled.
constexpr std::optional<ValueRange> electrical_range(int input_type)
{
    using enum inputs::All_Input_Types;
    switch (input_type) {
    case VOLTAGE_0_10V:
        return ValueRange{0, 10};
    case VOLTAGE_0_1V:
        return ValueRange{0, 1};
    case VOLTAGE_0_100mV:
    case Slidewire:
        return ValueRange{0, 100};
    case CURRENT_4_20mA:
        return ValueRange{4, 20};
    case FREQUENCY:
        return ValueRange{0, 65535};
    default:
        return std::nullopt;
    }
}

} // namespace zento::codecs
