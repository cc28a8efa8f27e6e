/*
 * Turns 32 raw bits into a finite single, or into nothing when the exponent field is all ones.
 */
#include "codecs/single_pattern.h"

#include <bit>
#include <cmath>

namespace zento::codecs {

std::optional<float> single_of_pattern(std::uint32_t pattern, ZeroExponent zero_exponent)
{
    constexpr int fraction_bits = 23;
    constexpr std::uint32_t implicit_one = 1U << fraction_bits;
    constexpr std::uint32_t exponent_mask = 0xFF;
    constexpr int exponent_bias = 127;

    const bool zero_field = (pattern >> fraction_bits & exponent_mask) == 0;
    // `ordinary` adds the implicit one and scales by 2^-150: pattern 1 gives (1 + 2^23) * 2^-150,
    // just above 2^-127, and a lone sign bit gives -2^-127, not a negative zero.
    if (zero_exponent == ZeroExponent::ordinary && zero_field && pattern != 0) {
        // Below the smallest normal single: the nearest subnormal stands for it.
        const double magnitude = std::ldexp(pattern % implicit_one + implicit_one, -exponent_bias - fraction_bits);
        return static_cast<float>(has_sign_bit(pattern) ? -magnitude : magnitude);
    }
    const auto value = std::bit_cast<float>(pattern);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zento::codecs
