#pragma once

#include "controls/vt9000/input_types.h"
#include "platform/dates.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zento::vt9000 {

/// One logger attached by USB.
struct FT_Device_Class {
    int ID{}; ///< its index among all USB serial devices at the time of the scan
    int Locid{};
    QString Serial;
    QString Description;
};

/// No logger can be set to hold more readings.
inline constexpr int largest_log_size = 1'000'000;

struct LOG_PARAMETERS_MK2 {
    int sample_rate{};               ///< seconds between two samples
    int DELAYED_START{};             ///< seconds
    std::uint8_t STORE_MULTIPLIER{}; ///< samples per stored reading
    std::uint8_t CYCLE_DISPLAY{};
    int LOG_SIZE_IN_READINGS{}; ///< the logger counts it from zero: it reads back as one less than was written
    bool FIFO_MEMORY{};         ///< a full log overwrites its oldest readings
    bool MAGNETIC_START{};
    bool DIGITAL_START{};
    QString LOCATION_STRING; ///< at most twelve characters, upper case
    MAX_MIN_CONFIG MAX_MIN{};
    bool WHEN_FULL_STOP_READING{};
};

/// The state of the current log.
struct THIS_LOG {
    DayNumber STARTTIME{};
    int Readings{}; ///< taken since the start, including those that a FIFO log has overwritten
    int MaxReadings{};
    std::uint8_t PARAMCOUNT{}; ///< words per reading
    bool LOGGERFULL{};
    int Position_of_Oldest_Reading{};
    DayNumber LASTREADINGTIMEDATE{};
    VT9000_SYSTEM_STATES System_State{};
    int TRIGGER_START_CAPTURED_RTC{};
    DayNumber ISSUED_TIME{};
};

/// The raw words of a downloaded log, oldest first. Only the arrays of enabled channels hold readings.
struct VT9000_LOGS {
    std::vector<int> INT_TEMP, EXT_TEMP, UNIV1, UNIV2, UNIV3, UNIV4, INT_RH, EXT_RH, FREQUENCY;
};

/// The arrays of `VT9000_LOGS` for CH1 to CH9.
inline constexpr std::array log_arrays{
    &VT9000_LOGS::INT_TEMP, &VT9000_LOGS::INT_RH, &VT9000_LOGS::EXT_TEMP, &VT9000_LOGS::EXT_RH,    &VT9000_LOGS::UNIV1,
    &VT9000_LOGS::UNIV2,    &VT9000_LOGS::UNIV3,  &VT9000_LOGS::UNIV4,    &VT9000_LOGS::FREQUENCY,
};

struct DUMP_DATA_INFORMATION {
    int PERIOD_BETWEEN_READINGS_SECS{};
    int DOWNLOADED_LOG_SIZE{}; ///< readings delivered per enabled channel
    bool FIFO_MEMORY{};
    bool ROLLOVER_OCCURED{};
    bool LOGGER_FULL{};
    DayNumber START_TIME{};
    std::uint8_t PARAM_COUNT{};
    DayNumber LASTREADING_TIMEDATE{}; ///< the time of the last reading delivered
    int TRIGGER_START_CAPTURED_RTC{};
    DayNumber ISSUED_TIME{};
    int ROLLOVER_COUNT{};
    int TOTAL_READINGS_SINCE_LAST_ISSUE{};
};

/// The live values of every input.
struct RUNTIME_PARAMETERS_TYPE {
    int UNIV_1_COUNT_A{}, UNIV_1_COUNT_B{}, UNIV_2_COUNT_A{}, UNIV_2_COUNT_B{};
    int UNIV_3_COUNT_A{}, UNIV_3_COUNT_B{}, UNIV_4_COUNT_A{}, UNIV_4_COUNT_B{};
    float UNIV_1_ELECT{}, UNIV_2_ELECT{}, UNIV_3_ELECT{}, UNIV_4_ELECT{};
    float UNIV_1_PV{}, UNIV_2_PV{}, UNIV_3_PV{}, UNIV_4_PV{}; ///< engineering units, or degrees Celsius
    float INTERNAL_TEMP{}, EXTERNAL_TEMP{}, INT_RH{}, EXT_RH{};
    int FREQUENCY{};
    int INT_HUM_COUNT{}, EXT_HUM_COUNT{}, EXT_TEMP_COUNT{};
    int UNIV_1_SCALED_INTEGER{}, UNIV_2_SCALED_INTEGER{}, UNIV_3_SCALED_INTEGER{}, UNIV_4_SCALED_INTEGER{};
    int INT_TEMP_SCALED_INTEGER{}, INT_RH_SCALED_INTEGER{}, EXT_TEMP_SCALED_INTEGER{}, EXT_RH_SCALED_INTEGER{};
    int FREQUENCY_TOTAL{};
    int MAX_MIN_INT_TEMP{}, MAX_MIN_INT_RH{}, MAX_MIN_EXT_TEMP{}, MAX_MIN_EXT_RH{};
    int MAX_MIN_UNIV_1{}, MAX_MIN_UNIV_2{}, MAX_MIN_UNIV_3{}, MAX_MIN_UNIV_4{}, MAX_MIN_FREQUENCY{};
    int UNIV_1_COUNT_C{}, UNIV_2_COUNT_C{}, UNIV_3_COUNT_C{}, UNIV_4_COUNT_C{}; ///< from firmware revision 24
};

/// The live values of CH1 to CH8.
inline constexpr std::array live_values{
    &RUNTIME_PARAMETERS_TYPE::INTERNAL_TEMP, &RUNTIME_PARAMETERS_TYPE::INT_RH,
    &RUNTIME_PARAMETERS_TYPE::EXTERNAL_TEMP, &RUNTIME_PARAMETERS_TYPE::EXT_RH,
    &RUNTIME_PARAMETERS_TYPE::UNIV_1_PV,     &RUNTIME_PARAMETERS_TYPE::UNIV_2_PV,
    &RUNTIME_PARAMETERS_TYPE::UNIV_3_PV,     &RUNTIME_PARAMETERS_TYPE::UNIV_4_PV,
};

/// The timing of the logger's last measurement cycle, in its own ticks.
struct SYS_TIME_INFORMATION {
    int UNIV_ADC1_START{}, UNIV_ADC2_START{}, UNIV_ADC1_COMPLETE{}, UNIV_ADC2_COMPLETE{};
    int SENSIRION_START{}, SENSIRION_COMPLETE{}, ALL_READINGS_COMPLETE{};
    int INTERNAL_ADC_START{}, INTERNAL_ADC_COMPLETE{};
    // From firmware revision 22.
    int ADC1_POWER_UP_DONE{}, ADC2_POWER_UP_DONE{}, ADC1_CHANGE_TO_UNIV_6{}, ADC2_CHANGE_TO_UNIV_8{};
};

struct AVERAGES {
    int UNIV_1{}, UNIV_2{}, UNIV_3{}, UNIV_4{}, INT_TEMP{}, INT_RH{}, EXT_TEMP{}, EXT_RH{}, FREQUENCY{};
    std::uint8_t COUNTER{};
};

/// The alarms of CH1 to CH8.
struct ALARM_STATUS {
    std::array<ALARMS, 8> status{};
    std::array<std::uint8_t, 8> counts{};
};

struct VT9000_SYS_INFORMATION {
    bool BAT_LOW{};
    bool EXTERNALLY_POWERED{};
    bool UNIV_1_2_PRESENT{};
    bool UNIV_3_4_PRESENT{};
    bool SEN_SENSOR_INT_PRESENT{};
    bool SEN_SENSOR_EXT_PRESENT{};
    bool ONBOARD_EEPROM_PRESENT{};
    bool EXPANSION_EEPROM_PRESENT{};
    int LOG_MEM_RANGE_LO{}; ///< the first byte address of the log memory
    int LOG_MEM_RANGE_HI{}; ///< its last
    bool LCD_FITTED{};
    DayNumber BATTERY_DATE{};
    bool BAD_CALIBRATION{};
};

/// The user's trim of CH1 to CH9. Gains span 0.95 to 1.05 and offsets -5 to 5.
struct USER_CALIBRATION {
    std::array<float, 9> GAIN{};
    std::array<float, 9> Offset{};
};

/// The factory calibration: for each range, one gain and one offset per universal input.
struct UNIVERSAL_CALIBRATION {
    using PerInput = std::array<float, 4>;

    PerInput GAIN_10V{}, OFFSET_10V{};
    PerInput GAIN_1V{}, OFFSET_1V{};
    PerInput GAIN_4_20{}, OFFSET_4_20{};
    PerInput GAIN_100mV{}, OFFSET_100mV{};
    PerInput GAIN_RTD_WIDE{}, OFFSET_RTD_WIDE{};
    PerInput GAIN_THERMISTOR{}, OFFSET_THERMISTOR{};
    PerInput GAIN_THERMOCOUPLE{}, OFFSET_THERMOCOUPLE{};
    DayNumber DATE_OF_CAL{};
    int Checksum{};
    std::array<std::int16_t, 4> SHUNT{};
    PerInput GAIN_RTD_NARROW{}, OFFSET_RTD_NARROW{};
    bool HasRTDnarrow{};
};

} // namespace zento::vt9000
