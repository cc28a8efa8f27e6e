/*
 * Maps channel numbers to the members of CHANNEL_SETUP through tables of pointers to members, so
 * that one loop can handle channels whose fields have different names. A ChannelFields entry
 * selects the fields, and the caller supplies the record they are read from. Entries for universal
 * inputs also point into a second table, and the two lookup methods use that pointer to choose
 * between a configured value and a fixed one. The tables are constant and hold no readings or
 * settings themselves.
 */
#include "controls/vt9000/channel_setup.h"

namespace zento::vt9000 {
namespace {

using S = CHANNEL_SETUP;

// These are channel numbers counted from 1, not array positions: number 2 is found at
// channel_fields[1].
constexpr int internal_humidity_channel = 2;
constexpr int external_humidity_channel = 4;

} // namespace

// Position n describes universal input n + 1, so entry 0 belongs to CH5. The braces are filled by
// position, and neighbours such as eng_lo and eng_hi share a type, so the compiler would accept
// them swapped.
constinit const std::array<UniversalFields, 4> universal_fields{{
    {&S::UNIV_1_IP_TYPE, &S::UNIV_1_LIN, &S::UNIV_1_ENG_LO, &S::UNIV_1_ENG_HI, &S::UNIV_1_SCALING_ENABLED,
     &S::UNIV_1_SCALED_ICON, &S::UNIV_1_SCALED_UNITS},
    {&S::UNIV_2_IP_TYPE, &S::UNIV_2_LIN, &S::UNIV_2_ENG_LO, &S::UNIV_2_ENG_HI, &S::UNIV_2_SCALING_ENABLED,
     &S::UNIV_2_SCALED_ICON, &S::UNIV_2_SCALED_UNITS},
    {&S::UNIV_3_IP_TYPE, &S::UNIV_3_LIN, &S::UNIV_3_ENG_LO, &S::UNIV_3_ENG_HI, &S::UNIV_3_SCALING_ENABLED,
     &S::UNIV_3_SCALED_ICON, &S::UNIV_3_SCALED_UNITS},
    {&S::UNIV_4_IP_TYPE, &S::UNIV_4_LIN, &S::UNIV_4_ENG_LO, &S::UNIV_4_ENG_HI, &S::UNIV_4_SCALING_ENABLED,
     &S::UNIV_4_SCALED_ICON, &S::UNIV_4_SCALED_UNITS},
}};

constinit const std::array<ChannelFields, 8> channel_fields{{
    {1, &S::INT_TEMP_ENABLED, &S::INT_TEMP_ON_LCD, &S::INT_TEMP_TRIG_START, &S::INT_TEMP_ALARM_ENABLED,
     &S::INT_TEMP_TRIG_HI, &S::INT_TEMP_TRIG_LO, &S::INT_TEMP_ALARM_HI, &S::INT_TEMP_ALARM_LO, &S::INT_TEMP_STRING,
     &S::INT_TEMP_ALARM_TIME, nullptr},
    {2, &S::INT_RH_ENABLED, &S::INT_RH_ON_LCD, &S::INT_RH_TRIG_START, &S::INT_RH_ALARM_ENABLED, &S::INT_RH_TRIG_HI,
     &S::INT_RH_TRIG_LO, &S::INT_RH_ALARM_HI, &S::INT_RH_ALARM_LO, &S::INT_RH_STRING, &S::INT_RH_ALARM_TIME, nullptr},
    {3, &S::EXT_TEMP_ENABLED, &S::EXT_TEMP_ON_LCD, &S::EXT_TEMP_TRIG_START, &S::EXT_TEMP_ALARM_ENABLED,
     &S::EXT_TEMP_TRIG_HI, &S::EXT_TEMP_TRIG_LO, &S::EXT_TEMP_ALARM_HI, &S::EXT_TEMP_ALARM_LO, &S::EXT_TEMP_STRING,
     &S::EXT_TEMP_ALARM_TIME, nullptr},
    {4, &S::EXT_RH_ENABLED, &S::EXT_RH_ON_LCD, &S::EXT_RH_TRIG_START, &S::EXT_RH_ALARM_ENABLED, &S::EXT_RH_TRIG_HI,
     &S::EXT_RH_TRIG_LO, &S::EXT_RH_ALARM_HI, &S::EXT_RH_ALARM_LO, &S::EXT_RH_STRING, &S::EXT_RH_ALARM_TIME, nullptr},
    {5, &S::UNIV_1_ENABLED, &S::UNIV_1_ON_LCD, &S::UNIV_1_TRIG_START, &S::UNIV_1_ALARM_ENABLED, &S::UNIV_1_TRIG_HI,
     &S::UNIV_1_TRIG_LO, &S::UNIV_1_ALARM_HI, &S::UNIV_1_ALARM_LO, &S::UNIV_1_STRING, &S::UNIV_1_ALARM_TIME,
     &universal_fields[0]},
    {6, &S::UNIV_2_ENABLED, &S::UNIV_2_ON_LCD, &S::UNIV_2_TRIG_START, &S::UNIV_2_ALARM_ENABLED, &S::UNIV_2_TRIG_HI,
     &S::UNIV_2_TRIG_LO, &S::UNIV_2_ALARM_HI, &S::UNIV_2_ALARM_LO, &S::UNIV_2_STRING, &S::UNIV_2_ALARM_TIME,
     &universal_fields[1]},
    {7, &S::UNIV_3_ENABLED, &S::UNIV_3_ON_LCD, &S::UNIV_3_TRIG_START, &S::UNIV_3_ALARM_ENABLED, &S::UNIV_3_TRIG_HI,
     &S::UNIV_3_TRIG_LO, &S::UNIV_3_ALARM_HI, &S::UNIV_3_ALARM_LO, &S::UNIV_3_STRING, &S::UNIV_3_ALARM_TIME,
     &universal_fields[2]},
    {8, &S::UNIV_4_ENABLED, &S::UNIV_4_ON_LCD, &S::UNIV_4_TRIG_START, &S::UNIV_4_ALARM_ENABLED, &S::UNIV_4_TRIG_HI,
     &S::UNIV_4_TRIG_LO, &S::UNIV_4_ALARM_HI, &S::UNIV_4_ALARM_LO, &S::UNIV_4_STRING, &S::UNIV_4_ALARM_TIME,
     &universal_fields[3]},
}};

// A position here is not a channel number: entry 0 is CH5 and entry 4 is CH1. The elements point
// into channel_fields, so reordering that table changes this order too.
constinit const std::array<const ChannelFields*, 8> channels_in_log_order{
    &channel_fields[4], &channel_fields[5], &channel_fields[6], &channel_fields[7],
    &channel_fields[0], &channel_fields[1], &channel_fields[2], &channel_fields[3],
};

All_Input_Types ChannelFields::input_type(const CHANNEL_SETUP& setup) const
{
    // The arrow binds tighter than `.*`, so the member pointer is fetched from the table first and
    // then applied to setup.
    if (universal)
        return setup.*universal->type;
    return number == internal_humidity_channel || number == external_humidity_channel ? HUMIDITY : Thermistor;
}

All_Input_Linearisation ChannelFields::linearisation(const CHANNEL_SETUP& setup) const
{
    // Channels without universal fields have no linearisation member to read, so they report
    // LINEAR whatever the set-up holds.
    return universal ? setup.*universal->linearisation : LINEAR;
}

} // namespace zento::vt9000
