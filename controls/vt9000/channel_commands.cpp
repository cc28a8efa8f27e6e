/*
 * Reads and writes the channel set-up and the texts of the scaled units, and counts the axes that
 * a graph of the enabled channels needs. The templates walk through the set-up in block order and
 * serve both directions, decoding with a BlockReader and encoding with a BlockWriter. Unit texts
 * travel in a block of their own, so reading or writing a whole set-up takes several exchanges,
 * and the first failure ends the sequence.
 */
#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/link.h"
#include "controls/vt9000/scaled_value.h"

namespace zento::vt9000 {
namespace {

constexpr int setup_size = 244;
constexpr int unit_text_size = 4;
constexpr int scaled_units_size = 5 * unit_text_size;

// The two overloads of level let the shared templates handle scaled values. The block type picks
// the direction, and both need the channel's type and linearisation to convert between the count
// and the value.
void level(BlockReader& block, float& value, All_Input_Types type, All_Input_Linearisation linearisation)
{
    int count = 0;
    block.word(count);
    value = ScaledIntegerToSingle(count, type, linearisation);
}

void level(BlockWriter& block, float value, All_Input_Types type, All_Input_Linearisation linearisation)
{
    QByteArray bytes(2, '\0');
    TransferSingle2ByteArrayViaScaledInt(0, value, type, bytes, linearisation);
    // Each byte is made unsigned first. A negative char would make BlockWriter report that the
    // block does not fit.
    for (const char byte : std::as_const(bytes))
        block.byte(static_cast<std::uint8_t>(byte));
}

template <typename Block>
void lay_out_inputs(Block& block, CHANNEL_SETUP& setup)
{
    // Enabled and display flags accept any byte but 0 as true, whereas the scaling, trigger and
    // alarm flags further on are true for 1 alone.
    for (const ChannelFields* channel : channels_in_log_order)
        block.lenient_flag(setup.*channel->enabled);
    block.lenient_flag(setup.FREQUENCY_ENABLED);
    for (const UniversalFields& input : universal_fields)
        block.byte(setup.*input.type);
    for (const UniversalFields& input : universal_fields)
        block.byte(setup.*input.linearisation);
    block.byte(setup.TEMPERATURE_UNITS);
    for (const ChannelFields* channel : channels_in_log_order)
        block.lenient_flag(setup.*channel->on_lcd);
}

template <typename Block>
void lay_out_scaling(Block& block, CHANNEL_SETUP& setup)
{
    // The high and low ends alternate per input, while the flags and the icons after them each
    // form a run over all inputs.
    for (const UniversalFields& input : universal_fields) {
        block.single(setup.*input.eng_hi);
        block.single(setup.*input.eng_lo);
    }
    for (const UniversalFields& input : universal_fields)
        block.flag(setup.*input.scaling_enabled);
    for (const UniversalFields& input : universal_fields)
        block.byte(setup.*input.scaled_icon);
    block.single(setup.FREQ_ENG_HI);
    block.single(setup.FREQ_ENG_LO);
}

/// The input types come earlier in the block, so a reader scales the levels with those of the same reply.
template <typename Block>
void lay_out_levels(Block& block, CHANNEL_SETUP& setup)
{
    for (const ChannelFields* channel : channels_in_log_order)
        block.flag(setup.*channel->trig_start);
    for (const ChannelFields* channel : channels_in_log_order)
        block.flag(setup.*channel->alarm_enabled);
    // All trigger pairs come before the first alarm pair, and the high level precedes the low one
    // in each.
    for (const ChannelFields* channel : channels_in_log_order) {
        for (const auto field : {channel->trig_hi, channel->trig_lo})
            level(block, setup.*field, channel->input_type(setup), channel->linearisation(setup));
    }
    for (const ChannelFields* channel : channels_in_log_order) {
        for (const auto field : {channel->alarm_hi, channel->alarm_lo})
            level(block, setup.*field, channel->input_type(setup), channel->linearisation(setup));
    }
}

template <typename Block>
void lay_out(Block& block, CHANNEL_SETUP& setup)
{
    // The sequence of calls is the byte order of the block, and there are no markers in it. A
    // field moved or added here shifts everything after it, in both directions, and the size
    // requested by the read has to match.
    lay_out_inputs(block, setup);
    lay_out_scaling(block, setup);
    lay_out_levels(block, setup);
    for (const ChannelFields* channel : channels_in_log_order)
        block.packed_name(setup.*channel->name);
    block.packed_name(setup.FREQUENCY_STRING);
    for (const ChannelFields* channel : channels_in_log_order)
        block.byte(setup.*channel->alarm_time);
    // The frequency scaling flag stands alone at the very end, away from those of the universal
    // inputs.
    block.flag(setup.FREQUENCY_SCALING_ENABLED);
}

template <typename Block>
void lay_out(Block& block, SCALED_UNITS_TEMP& units)
{
    // Five texts of four bytes each, which is where the 20 bytes of scaled_units_size come from.
    for (QString* text : {&units.UNIV_1, &units.UNIV_2, &units.UNIV_3, &units.UNIV_4, &units.FREQ})
        block.text(*text, unit_text_size);
}

/// The count of the kind of axis that an input type is drawn on; null for a type without one.
std::uint8_t* axis_count(GRAPH_PROFILES_INFO& profiles, All_Input_Types type)
{
    // Types that share a counter share an axis: both volt ranges count as volts, and the three
    // temperature sensors as temperature.
    switch (type) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
        return &profiles.nVolt_Scales;
    case VOLTAGE_0_100mV:
        return &profiles.n_mV_Scales;
    case CURRENT_4_20mA:
        return &profiles.n_mA_Scales;
    case RTD:
    case Thermistor:
    case THERMOCOUPLE:
        return &profiles.nTemp_Scales;
    case Slidewire:
    case HUMIDITY:
        return &profiles.nPerc_Scales;
    default:
        return nullptr;
    }
}

} // namespace

DeviceStatus ctlVT9000::Read_Scaled_Units(const QString& dSerial, SCALED_UNITS_TEMP& units)
{
    const Reply reply = link_->read(dSerial, cREAD_SCALED_UNITS, scaled_units_size);
    if (!reply.status)
        return reply.status;

    BlockReader block(reply.data);
    lay_out(block, units);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_SET_SCALED_UNITS(const QString& dSerial, SCALED_UNITS_TEMP& Scaled)
{
    BlockWriter block;
    lay_out(block, Scaled);
    return link_->write(dSerial, cSET_SCALED_UNITS, block.data());
}

DeviceStatus ctlVT9000::Command_READ_CHANNEL_SETUP(const QString& dSerial, CHANNEL_SETUP& cSetup)
{
    SCALED_UNITS_TEMP units;
    // The units are read into a local first and copied only after both reads have succeeded, so a
    // failure leaves the caller's set-up as it was.
    if (DeviceStatus status = Read_Scaled_Units(dSerial, units); !status)
        return status;
    const Reply reply = link_->read(dSerial, cREAD_CHANNEL_SETUP, setup_size);
    if (!reply.status)
        return reply.status;

    BlockReader block(reply.data);
    lay_out(block, cSetup);
    // The unit comes straight from a byte of the reply. Anything other than Deg_F is taken as
    // Deg_C, so callers meet only these two.
    if (cSetup.TEMPERATURE_UNITS != Deg_F)
        cSetup.TEMPERATURE_UNITS = Deg_C;
    cSetup.UNIV_1_SCALED_UNITS = units.UNIV_1;
    cSetup.UNIV_2_SCALED_UNITS = units.UNIV_2;
    cSetup.UNIV_3_SCALED_UNITS = units.UNIV_3;
    cSetup.UNIV_4_SCALED_UNITS = units.UNIV_4;
    cSetup.FREQ_SCALED_UNITS = units.FREQ;
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_SET_CHANNEL_SETUP(const QString& dSerial, CHANNEL_SETUP& cSetup)
{
    // The block is built and checked before the first exchange, so a value that does not fit is
    // reported while the logger is still untouched.
    BlockWriter block;
    lay_out(block, cSetup);
    if (!block.fits())
        return link_->fail(FT_OTHER_ERROR, "the channel set-up does not fit in one request");

    // Reading first proves that the firmware knows unit texts, before anything is changed.
    SCALED_UNITS_TEMP units;
    if (DeviceStatus status = Read_Scaled_Units(dSerial, units); !status)
        return status;
    // The texts just read are discarded and replaced by those of the set-up.
    units = {cSetup.UNIV_1_SCALED_UNITS, cSetup.UNIV_2_SCALED_UNITS, cSetup.UNIV_3_SCALED_UNITS,
             cSetup.UNIV_4_SCALED_UNITS, cSetup.FREQ_SCALED_UNITS};
    // The set-up itself is sent only after the logger has accepted the unit texts.
    if (DeviceStatus status = Command_SET_SCALED_UNITS(dSerial, units); !status)
        return status;
    return link_->write(dSerial, cSET_CHANNEL_SETUP, block.data());
}

DeviceStatus ctlVT9000::GetNumberOfProfilesandScales(const QString& dSerial, GRAPH_PROFILES_INFO& PROFILES)
{
    CHANNEL_SETUP setup;
    if (DeviceStatus status = Command_READ_CHANNEL_SETUP(dSerial, setup); !status)
        return status;

    PROFILES.nProfiles_Required = 0;
    for (const ChannelFields& channel : channel_fields) {
        if (!(setup.*channel.enabled))
            continue;
        ++PROFILES.nProfiles_Required;
        // A channel whose type has no axis still counts as a profile.
        if (std::uint8_t* count = axis_count(PROFILES, channel.input_type(setup)))
            ++*count;
    }
    if (setup.FREQUENCY_ENABLED) {
        ++PROFILES.nProfiles_Required;
        ++PROFILES.nFREQ_Scales;
    }

    PROFILES.nScales_Required = 0;
    // Counts kinds of axis in use, not channels. Starting from zero counts, two 0 to 10 V inputs
    // and a thermistor give three profiles but two scales, one for volts and one for temperature.
    for (const int count : {PROFILES.n_mA_Scales, PROFILES.n_mV_Scales, PROFILES.nFREQ_Scales, PROFILES.nPerc_Scales,
                            PROFILES.nTemp_Scales, PROFILES.nVolt_Scales}) {
        if (count != 0)
            ++PROFILES.nScales_Required;
    }
    return DeviceStatus::success();
}

} // namespace zento::vt9000
