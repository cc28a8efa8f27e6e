#pragma once

// The vocabulary of channels that the loggers' drivers and the program share: what a channel measures, how its
// electrical value becomes a process value, and its unit symbol. The values travel in frames and are stored in tag
// files, so they never change.
namespace zento::inputs {

/// What a channel measures. The values travel in frames and are stored in tag files.
enum All_Input_Types : int {
    VOLTAGE_0_10V = 0,
    VOLTAGE_0_1V = 1,
    VOLTAGE_0_100mV = 2,
    CURRENT_4_20mA = 3,
    RTD = 4,
    Slidewire = 5,
    Thermistor = 6,
    THERMOCOUPLE = 7,
    HUMIDITY = 8,
    RTD_NARROW = 9,
    FREQUENCY = 99,
    GENERIC_TEMPERATURE = 100,
    GENERIC_DEW_POINT = 101,
    ABSOLUTE_HUMIDITY = 102,
};

/// The curve that turns a universal input's electrical value into its process value.
enum All_Input_Linearisation : int {
    LINEAR = 0,
    SQRT = 1,
    TC_K = 2,
    TC_J = 3,
    TC_R = 4,
    TC_S = 5,
    TC_N = 6,
    TC_T = 7,
    TC_B = 8,
    RTD_EURO = 9,
    RTD_USA = 10,
    THERM_IN_K010K_C214 = 11,
    OHMS = 12,
    NICKEL_100 = 13,
    COPPER_100 = 14,
    NICKEL_120 = 15,
    ROOT_3_2 = 16,
    ROOT_5_2 = 17,
    COPPER_10 = 18,
    VISHAY_2381_640_6151 = 19,
    VISHAY_2381_640_6233 = 20,
    SEMITEC_103AP_2 = 21,
    TC_mV = 22,
};

/// The unit symbol of a scaled channel; `Default` stands for the channel's own unit text.
enum elect_icon_types : int { mA = 0, Volts = 1, degC = 2, degF = 3, PERC = 4, Default = 5 };

} // namespace zento::inputs
