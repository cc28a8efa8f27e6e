/*
 * Reads and writes the user calibration and the factory calibration. The same templates describe a
 * block for both directions: given a BlockReader they fill the structure, given a BlockWriter they
 * encode it. The factory block has three sizes, so both of its commands first read the firmware
 * version and choose the layout from it; writing also computes the checksum.
 */
#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/calibration_codecs.h"
#include "controls/vt9000/link.h"
#include "platform/secrets.h"

namespace zento::vt9000 {
namespace {

using Cal = UNIVERSAL_CALIBRATION;

constexpr int user_calibration_size = 36;
constexpr std::int16_t default_shunt = 415;

/// The factory block has grown twice; the values are its sizes.
enum FactoryLayout : int { Basic = 118, WithShunts = 126, WithNarrowRtd = 142 };

// Ties the gains and offsets of one input type to the type that selects their gain range. Member
// pointers let one table serve any calibration object.
struct Section {
    Cal::PerInput Cal::*gains;
    Cal::PerInput Cal::*offsets;
    All_Input_Types range;
};

// The order here is the order in the block. Each section takes 16 bytes, so seven of them with the
// 4-byte date and the 2-byte checksum make the 118 bytes of Basic; the shunts add 8 and the narrow
// RTD section another 16.
constexpr std::array basic_sections{
    Section{&Cal::GAIN_10V, &Cal::OFFSET_10V, VOLTAGE_0_10V},
    Section{&Cal::GAIN_1V, &Cal::OFFSET_1V, VOLTAGE_0_1V},
    Section{&Cal::GAIN_4_20, &Cal::OFFSET_4_20, CURRENT_4_20mA},
    Section{&Cal::GAIN_100mV, &Cal::OFFSET_100mV, VOLTAGE_0_100mV},
    Section{&Cal::GAIN_RTD_WIDE, &Cal::OFFSET_RTD_WIDE, RTD},
    Section{&Cal::GAIN_THERMISTOR, &Cal::OFFSET_THERMISTOR, Thermistor},
    Section{&Cal::GAIN_THERMOCOUPLE, &Cal::OFFSET_THERMOCOUPLE, THERMOCOUPLE},
};
constexpr Section narrow_rtd_section{&Cal::GAIN_RTD_NARROW, &Cal::OFFSET_RTD_NARROW, RTD_NARROW};

/// Nothing for firmware of another line, whose version does not tell.
std::optional<FactoryLayout> layout_of(const QString& version)
{
    constexpr int last_basic_revision = 6;
    constexpr int first_narrow_rtd_revision = 22;

    const std::optional<int> revision = standard_revision(version);
    if (!revision)
        return std::nullopt;
    if (*revision >= first_narrow_rtd_revision)
        return WithNarrowRtd;
    // Revisions 1 to 6 are Basic, 7 to 21 have shunts, and 22 onwards have the narrow RTD section
    // too. Revision 0, which also results from unreadable digits, counts as WithShunts.
    return *revision >= 1 && *revision <= last_basic_revision ? Basic : WithShunts;
}

template <typename Block>
void lay_out(Block& block, Cal& cal, const Section& section, const QString& version)
{
    const auto decode = [&](int count) { return Decode_Universal_Gain(count, section.range, version); };
    const auto encode = [&](float gain) { return Encode_Universal_Gain(gain, section.range, version); };
    // All gains of a section come before its offsets; they are not interleaved per input.
    for (float& gain : cal.*section.gains)
        block.coded(gain, decode, encode);
    for (float& offset : cal.*section.offsets)
        block.coded(offset, Decode_Universal_Offset, Encode_Universal_Offset);
}

// Covers just what the checksum is summed over. The shunts and the narrow RTD section follow the
// checksum and are not part of it, so a field added here changes the sum.
template <typename Block>
void lay_out_checksummed_fields(Block& block, Cal& cal, const QString& version)
{
    for (const Section& section : basic_sections)
        lay_out(block, cal, section, version);
    block.time(cal.DATE_OF_CAL);
}

// The calibration type is a template parameter so that it can be const when writing and modifiable
// when reading.
template <typename Block, typename UserCalibration>
void lay_out(Block& block, UserCalibration& cal)
{
    for (auto& gain : cal.GAIN)
        block.coded(gain, Decode_User_Gain, Encode_User_Gain);
    for (auto& offset : cal.Offset)
        block.coded(offset, Decode_User_Offset, Encode_User_Offset);
}

std::int16_t read_shunt(BlockReader& block)
{
    int word = 0;
    block.word(word);
    // A word is read as 0 to 65535. Anything above 32767 cannot be a shunt value and is replaced
    // by 415; 0xFFFF, for instance, would otherwise turn into -1.
    return std::in_range<std::int16_t>(word) ? static_cast<std::int16_t>(word) : default_shunt;
}

std::optional<int> checksum_addend()
{
    bool is_number = false;
    // The addend counts only as a whole number from 0 to 255. A missing or malformed setting gives
    // nothing, which stops the write.
    const int addend = built_in_key("VT9000", "CAL_CHECKSUM_ADDEND").toInt(&is_number);
    return is_number && std::in_range<std::uint8_t>(addend) ? std::optional(addend) : std::nullopt;
}

} // namespace

DeviceStatus ctlVT9000::Command_READ_USER_CAL(const QString& dSerial, USER_CALIBRATION& USER_CAL)
{
    const Reply reply = link_->read(dSerial, cREAD_USER_CAL, user_calibration_size);
    if (!reply.status)
        return reply.status;

    BlockReader block(reply.data);
    lay_out(block, USER_CAL);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_SET_USER_CAL(const QString& dSerial, const USER_CALIBRATION& USER_CAL)
{
    BlockWriter block;
    lay_out(block, USER_CAL);
    return link_->write(dSerial, cSET_USER_CAL, block.data());
}

DeviceStatus ctlVT9000::Command_READ_UNIVERSAL_CAL(const QString& dSerial, UNIVERSAL_CALIBRATION& CAL)
{
    QString version;
    if (DeviceStatus status = read_version_text(dSerial, version); !status)
        return link_->fail(
            FT_OTHER_ERROR,
            QString("the factory calibration cannot be read without the version (error %1)").arg(status.code));
    // HasRTDnarrow is an input as well as a result: for firmware of another line, the caller's
    // value decides how many bytes are requested.
    const FactoryLayout layout = layout_of(version).value_or(CAL.HasRTDnarrow ? WithNarrowRtd : WithShunts);
    CAL.HasRTDnarrow = layout == WithNarrowRtd;

    const Reply reply = link_->read(dSerial, cREAD_UNIV_CAL, layout);
    if (!reply.status)
        return reply.status;

    BlockReader block(reply.data);
    lay_out_checksummed_fields(block, CAL, version);
    block.word(CAL.Checksum);
    // A Basic block carries no shunts, so nothing may be read for them; they get the default
    // instead.
    for (std::int16_t& shunt : CAL.SHUNT)
        shunt = layout == Basic ? default_shunt : read_shunt(block);
    // Emptied first, so that values from an earlier read do not survive when this block has no
    // narrow RTD section.
    CAL.GAIN_RTD_NARROW = CAL.OFFSET_RTD_NARROW = {};
    if (layout == WithNarrowRtd)
        lay_out(block, CAL, narrow_rtd_section, version);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_SET_UNIVERSAL_CAL(const QString& dSerial, UNIVERSAL_CALIBRATION& CAL)
{
    // A guessed checksum would leave the logger without a valid calibration.
    const std::optional<int> addend = checksum_addend();
    // Checked before the link is used, so a missing addend causes no traffic at all.
    if (!addend)
        return link_->fail(FT_OTHER_ERROR, "no checksum addend is configured for the factory calibration");
    QString version;
    if (DeviceStatus status = read_version_text(dSerial, version); !status)
        return link_->fail(
            FT_OTHER_ERROR,
            QString("the factory calibration cannot be written without the version (error %1)").arg(status.code));
    const FactoryLayout layout = layout_of(version).value_or(WithNarrowRtd);

    BlockWriter block;
    lay_out_checksummed_fields(block, CAL, version);
    CAL.Checksum = *addend;
    // Summed before the checksum itself is appended. The cast matters where char is signed, since
    // 0xFF would then add -1 and not 255. With 116 bytes the sum is at most 116 * 255 + 255 =
    // 29835, which fits in a word.
    for (const char byte : block.data())
        CAL.Checksum += static_cast<std::uint8_t>(byte);
    block.word(CAL.Checksum);
    if (layout != Basic) {
        for (const std::int16_t shunt : CAL.SHUNT)
            block.word(shunt);
    }
    if (layout == WithNarrowRtd)
        lay_out(block, CAL, narrow_rtd_section, version);
    // A negative shunt is what this catches: its upper byte is negative, which marks the block as
    // not fitting.
    if (!block.fits())
        return link_->fail(FT_OTHER_ERROR, "the factory calibration does not fit in one request");
    return link_->write(dSerial, cSET_UNIV_CAL, block.data());
}

} // namespace zento::vt9000
