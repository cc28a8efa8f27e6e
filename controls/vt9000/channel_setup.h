#pragma once

#include "controls/vt9000/input_types.h"

#include <QString>

#include <array>
#include <cstdint>

namespace zento::vt9000 {

/// The configuration of all nine channels. Walk it with `channel_fields` rather than field by field.
struct CHANNEL_SETUP {
    bool UNIV_1_ENABLED{}, UNIV_2_ENABLED{}, UNIV_3_ENABLED{}, UNIV_4_ENABLED{};
    bool INT_TEMP_ENABLED{}, INT_RH_ENABLED{}, EXT_TEMP_ENABLED{}, EXT_RH_ENABLED{}, FREQUENCY_ENABLED{};
    All_Input_Types UNIV_1_IP_TYPE{}, UNIV_2_IP_TYPE{}, UNIV_3_IP_TYPE{}, UNIV_4_IP_TYPE{};
    All_Input_Linearisation UNIV_1_LIN{}, UNIV_2_LIN{}, UNIV_3_LIN{}, UNIV_4_LIN{};

    // The logger's own display.
    TEMP_UNITS TEMPERATURE_UNITS{};
    bool UNIV_1_ON_LCD{}, UNIV_2_ON_LCD{}, UNIV_3_ON_LCD{}, UNIV_4_ON_LCD{};
    bool INT_TEMP_ON_LCD{}, INT_RH_ON_LCD{}, EXT_TEMP_ON_LCD{}, EXT_RH_ON_LCD{};

    // The engineering values at the two ends of the electrical range.
    float UNIV_1_ENG_LO{}, UNIV_1_ENG_HI{}, UNIV_2_ENG_LO{}, UNIV_2_ENG_HI{}, UNIV_3_ENG_LO{}, UNIV_3_ENG_HI{},
        UNIV_4_ENG_LO{}, UNIV_4_ENG_HI{};
    bool UNIV_1_SCALING_ENABLED{}, UNIV_2_SCALING_ENABLED{}, UNIV_3_SCALING_ENABLED{}, UNIV_4_SCALING_ENABLED{};
    elect_icon_types UNIV_1_SCALED_ICON{}, UNIV_2_SCALED_ICON{}, UNIV_3_SCALED_ICON{}, UNIV_4_SCALED_ICON{};
    float FREQ_ENG_HI{}, FREQ_ENG_LO{};

    // Levels are electrical values, degrees Celsius or per cent; never engineering values.
    bool UNIV_1_TRIG_START{}, UNIV_2_TRIG_START{}, UNIV_3_TRIG_START{}, UNIV_4_TRIG_START{};
    bool INT_TEMP_TRIG_START{}, INT_RH_TRIG_START{}, EXT_TEMP_TRIG_START{}, EXT_RH_TRIG_START{};
    bool UNIV_1_ALARM_ENABLED{}, UNIV_2_ALARM_ENABLED{}, UNIV_3_ALARM_ENABLED{}, UNIV_4_ALARM_ENABLED{};
    bool INT_TEMP_ALARM_ENABLED{}, INT_RH_ALARM_ENABLED{}, EXT_TEMP_ALARM_ENABLED{}, EXT_RH_ALARM_ENABLED{};
    float UNIV_1_TRIG_HI{}, UNIV_1_TRIG_LO{}, UNIV_2_TRIG_HI{}, UNIV_2_TRIG_LO{}, UNIV_3_TRIG_HI{}, UNIV_3_TRIG_LO{},
        UNIV_4_TRIG_HI{}, UNIV_4_TRIG_LO{};
    float INT_TEMP_TRIG_HI{}, INT_TEMP_TRIG_LO{}, INT_RH_TRIG_HI{}, INT_RH_TRIG_LO{}, EXT_TEMP_TRIG_HI{},
        EXT_TEMP_TRIG_LO{}, EXT_RH_TRIG_HI{}, EXT_RH_TRIG_LO{};
    float UNIV_1_ALARM_HI{}, UNIV_1_ALARM_LO{}, UNIV_2_ALARM_HI{}, UNIV_2_ALARM_LO{}, UNIV_3_ALARM_HI{},
        UNIV_3_ALARM_LO{}, UNIV_4_ALARM_HI{}, UNIV_4_ALARM_LO{};
    float INT_TEMP_ALARM_HI{}, INT_TEMP_ALARM_LO{}, INT_RH_ALARM_HI{}, INT_RH_ALARM_LO{}, EXT_TEMP_ALARM_HI{},
        EXT_TEMP_ALARM_LO{}, EXT_RH_ALARM_HI{}, EXT_RH_ALARM_LO{};

    // Names of twelve characters, as read with their trailing blanks.
    QString UNIV_1_STRING, UNIV_2_STRING, UNIV_3_STRING, UNIV_4_STRING;
    QString INT_TEMP_STRING, INT_RH_STRING, EXT_TEMP_STRING, EXT_RH_STRING, FREQUENCY_STRING;

    std::uint8_t UNIV_1_ALARM_TIME{}, UNIV_2_ALARM_TIME{}, UNIV_3_ALARM_TIME{}, UNIV_4_ALARM_TIME{};
    std::uint8_t INT_TEMP_ALARM_TIME{}, INT_RH_ALARM_TIME{}, EXT_TEMP_ALARM_TIME{}, EXT_RH_ALARM_TIME{};
    bool FREQUENCY_SCALING_ENABLED{};

    // Unit texts of at most four characters.
    QString UNIV_1_SCALED_UNITS, UNIV_2_SCALED_UNITS, UNIV_3_SCALED_UNITS, UNIV_4_SCALED_UNITS;
    QString FREQ_SCALED_UNITS;

    bool operator==(const CHANNEL_SETUP&) const = default;
};

/// The fields that only a universal input has.
struct UniversalFields {
    All_Input_Types CHANNEL_SETUP::*type;
    All_Input_Linearisation CHANNEL_SETUP::*linearisation;
    float CHANNEL_SETUP::*eng_lo;
    float CHANNEL_SETUP::*eng_hi;
    bool CHANNEL_SETUP::*scaling_enabled;
    elect_icon_types CHANNEL_SETUP::*scaled_icon;
    QString CHANNEL_SETUP::*scaled_units;
};

/// The fields of one of the eight channels that have alarms, used as `setup.*channel.enabled`.
struct ChannelFields {
    int number; ///< as the user sees it: CH1 to CH8
    bool CHANNEL_SETUP::*enabled;
    bool CHANNEL_SETUP::*on_lcd;
    bool CHANNEL_SETUP::*trig_start;
    bool CHANNEL_SETUP::*alarm_enabled;
    float CHANNEL_SETUP::*trig_hi;
    float CHANNEL_SETUP::*trig_lo;
    float CHANNEL_SETUP::*alarm_hi;
    float CHANNEL_SETUP::*alarm_lo;
    QString CHANNEL_SETUP::*name;
    std::uint8_t CHANNEL_SETUP::*alarm_time;
    const UniversalFields* universal; ///< null for CH1 to CH4

    /// The input type and linearisation by which the channel's levels and readings are scaled to counts.
    All_Input_Types input_type(const CHANNEL_SETUP& setup) const;
    All_Input_Linearisation linearisation(const CHANNEL_SETUP& setup) const;
};

/// The number of the frequency channel, which has no levels and so no entry in `channel_fields`.
inline constexpr int frequency_channel = 9;

/// Universal inputs 1 to 4, which are CH5 to CH8.
extern const std::array<UniversalFields, 4> universal_fields;

/// CH1 to CH8: internal temperature and humidity, external temperature and humidity, the universal inputs.
/// Alarm states and the user calibration come in this order.
extern const std::array<ChannelFields, 8> channel_fields;

/// The same channels in the order of the set-up block and of the words in the log: universal inputs first.
extern const std::array<const ChannelFields*, 8> channels_in_log_order;

/// The unit texts of the scaled channels, which travel apart from the rest of the set-up.
struct SCALED_UNITS_TEMP {
    QString UNIV_1, UNIV_2, UNIV_3, UNIV_4, FREQ;
};

/// How many traces and value axes a set-up needs, and how many channels lie on each kind of axis.
struct GRAPH_PROFILES_INFO {
    std::uint8_t nProfiles_Required{};
    std::uint8_t nScales_Required{};
    std::uint8_t nTemp_Scales{}, nPerc_Scales{}, nVolt_Scales{}, n_mA_Scales{}, n_mV_Scales{}, nFREQ_Scales{};
};

} // namespace zento::vt9000
