#pragma once

#include <cstdint>
#include <optional>

// The one decoder of IEEE 754 single-precision patterns that loggers send. A pattern that is no finite number, such
// as erased memory, an infinity or a NaN, decodes to nothing: it never becomes a reading, a level or a scale unless
// the caller says, in one named place, what its own format makes of it.
namespace zento::codecs {

/// How a pattern whose exponent field is 0 is read.
enum class ZeroExponent {
    subnormal, ///< as IEEE 754 says: a subnormal number, or zero of either sign
    ordinary,  ///< as the older serial tags read it: with the implicit leading one, like every other exponent
};

/// The finite single of a bit pattern, or nothing for an infinity and for a pattern that is not a number. With
/// `ZeroExponent::ordinary` only the pattern 0 gives 0.
std::optional<float> single_of_pattern(std::uint32_t pattern, ZeroExponent zero_exponent = ZeroExponent::subnormal);

/// Whether the sign bit of a pattern is set, for the formats whose rule for a pattern that is no number looks at it.
constexpr bool has_sign_bit(std::uint32_t pattern)
{
    return (pattern >> 31) != 0;
}

} // namespace zento::codecs
