/*
 * Pins down how the decoders for three families of device turn 32 bits into a single, above all
 * where they disagree. One test runs a table of special patterns through the decoders, as bytes in
 * either order and as hex text, and once more through a whole engineering block. The other sweeps
 * the normal numbers, on which the decoders must agree. Results are compared as bit patterns, not
 * as floats.
 */
#include "app/core/packed_values.h"
#include "app/loggers/block_codecs.h"
#include "app/loggers/legacy_tag.h"
#include "app/older_tag/tag_blocks.h"
#include "codecs/single_pattern.h"
#include "controls/mk3_tag/encodings.h"
#include "controls/vt9000/field_codecs.h"
#include "platform/bytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <optional>

namespace zento::test {
namespace {

/// What each decoder gives for one pattern. The VT9000 fields read every pattern that is no number as 0, the Mk3's
/// fields as 100 with the sign bit set and 0 without it; the older tags read no subnormal numbers and give nothing for
/// a pattern that is no number, which the engineering block turns into 100 with the sign bit and into a reported 0
/// without it.
struct Case {
    const char* what;
    std::uint32_t pattern;
    std::uint32_t vt9000;
    std::uint32_t mk3;
    // Empty means that the decoder gives no value, which is not the same as a decoded 0.
    std::optional<std::uint32_t> tag;
    std::uint32_t engineering;
    // Set where the engineering block reports the pattern by returning 1.
    bool overflow = false;
};

// The pattern of 100: exponent 133 gives 2^6 = 64, and 64 times 1.5625 is 100.
constexpr std::uint32_t one_hundred = 0x42C80000;

// The tag column reads a zero exponent as if the leading 1 were there. 0x00000001 becomes 2^-127 x
// (1 + 2^-23), which rounds to 0x00400000, and 0x007FFFFF rounds up to 0x00800000. A pattern of
// all zeros still gives 0, but negative zero does not and becomes 0x80400000.
const Case cases[] = {
    {"zero", 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000},
    {"negative zero", 0x80000000, 0x80000000, 0x80000000, 0x80400000, 0x80400000},
    {"one", 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000},
    {"minus ten", 0xC1200000, 0xC1200000, 0xC1200000, 0xC1200000, 0xC1200000},
    {"121.11", 0x42F23852, 0x42F23852, 0x42F23852, 0x42F23852, 0x42F23852},
    {"largest single", 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF, 0x7F7FFFFF},
    {"most negative single", 0xFF7FFFFF, 0xFF7FFFFF, 0xFF7FFFFF, 0xFF7FFFFF, 0xFF7FFFFF},
    {"smallest normal", 0x00800000, 0x00800000, 0x00800000, 0x00800000, 0x00800000},
    {"smallest subnormal", 0x00000001, 0x00000001, 0x00000001, 0x00400000, 0x00400000},
    {"largest subnormal", 0x007FFFFF, 0x007FFFFF, 0x007FFFFF, 0x00800000, 0x00800000},
    {"negative subnormal", 0x80000001, 0x80000001, 0x80000001, 0x80400000, 0x80400000},
    {"infinity", 0x7F800000, 0, 0, std::nullopt, 0, true},
    {"minus infinity", 0xFF800000, 0, one_hundred, std::nullopt, one_hundred},
    {"quiet NaN", 0x7FC00000, 0, 0, std::nullopt, 0, true},
    {"signalling NaN", 0x7F800001, 0, 0, std::nullopt, 0, true},
    {"negative NaN", 0xFFC00000, 0, one_hundred, std::nullopt, one_hundred},
    {"erased memory", 0xFFFFFFFF, 0, one_hundred, std::nullopt, one_hundred},
};

// Comparing bits tells -0 from 0, which == on floats does not, and lets a NaN be compared at all.
std::uint32_t bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> bits(std::optional<float> value)
{
    return value ? std::optional(bits(*value)) : std::nullopt;
}

QString hex_of(std::uint32_t pattern)
{
    // Padded to eight digits, so that 1 becomes 00000001 and keeps its place as the lowest bit.
    return QString::number(pattern, 16).rightJustified(8, '0');
}

TEST(SinglePatterns, EachDecoderGivesWhatItAlwaysGave)
{
    for (const Case& c : cases) {
        const QByteArray low_first = u32_le(c.pattern);
        const QByteArray high_first = value_bytes(c.pattern, ByteOrder::HighFirst);
        EXPECT_EQ(bits(vt9000::Bytes_To_Single(0, low_first)), c.vt9000) << c.what;
        EXPECT_EQ(bits(vt9000::Hex_To_Single(hex_of(c.pattern))), c.vt9000) << c.what;
        EXPECT_EQ(bits(mk3::Convert_Reply_Bytes_To_Single(0, low_first)), c.mk3) << c.what;
        EXPECT_EQ(bits(Convert_Hex_To_Single(hex_of(c.pattern))), c.tag) << c.what;
        EXPECT_EQ(bits(Bytes_To_Single(0, high_first, ByteOrder::HighFirst)), c.tag) << c.what;

        TAG_INFO tag;
        // The zero takes bytes 0 to 3, highest first, and the span bytes 4 to 7; spaces fill the
        // rest. The span is a valid 100, so a bad zero must neither change it nor stop it from
        // being read.
        const QByteArray block =
            high_first + value_bytes(one_hundred, ByteOrder::HighFirst) + QByteArray(engineering_block_size - 8, ' ');
        EXPECT_EQ(decode_engineering_block(block, tag), c.overflow ? 1 : 0) << c.what;
        EXPECT_EQ(bits(tag.eng_zero), c.engineering) << c.what;
        EXPECT_EQ(tag.eng_span, 100) << c.what;
    }
}

TEST(SinglePatterns, EveryNormalNumberReadsAsItsOwnPattern)
{
    // Exponents 0 and 255 are left out because they hold zeros, subnormals, infinities and NaNs,
    // on which the decoders differ. Exponent 127 with fraction 0 gives 0x3F800000, which is 1.
    for (std::uint32_t exponent = 1; exponent < 0xFF; ++exponent) {
        for (const std::uint32_t fraction : {0U, 1U, 0x2AAAAAU, 0x400000U, 0x7FFFFFU}) {
            for (const std::uint32_t sign : {0U, 0x80000000U}) {
                const std::uint32_t pattern = sign | exponent << 23 | fraction;
                const QByteArray low_first = u32_le(pattern);
                ASSERT_EQ(bits(vt9000::Bytes_To_Single(0, low_first)), pattern);
                ASSERT_EQ(bits(mk3::Convert_Reply_Bytes_To_Single(0, low_first)), pattern);
                ASSERT_EQ(bits(Convert_Hex_To_Single(hex_of(pattern))), pattern);
                // The choice of ZeroExponent may matter only for an exponent of 0, so here both
                // must give the same.
                ASSERT_EQ(codecs::single_of_pattern(pattern, codecs::ZeroExponent::subnormal),
                          codecs::single_of_pattern(pattern, codecs::ZeroExponent::ordinary));
            }
        }
    }
}

} // namespace
} // namespace zento::test
