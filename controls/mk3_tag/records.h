/*
 * Plain records for what is read from a tag or written to it, with the size limits and
 * enumerations that they use. Nothing here checks a range: a record holds whatever is put in it.
 * The start settings and the configuration can also be compared as wholes, member by member.
 */
#pragma once

#include "platform/dates.h"

#include <QString>

#include <cstdint>

// A record's default values are what a failed read leaves in it.

namespace zento::mk3 {

inline constexpr int smallest_log_size = 100;
inline constexpr int largest_log_size = 24576;
inline constexpr int vt450_log_size = 2048;
inline constexpr int manifest_line_length = 64;
// In a reader log entry the name follows four date bytes, so an entry takes 4 + 28 = 32 bytes.
inline constexpr int reader_name_length = 28;
// Valid entry indices run from 0 to 15.
inline constexpr int reader_log_capacity = 16;
inline constexpr int largest_download_block = 64;

enum VT45x_Mk3_SYSTEM_STATES : int { LSS_SLEEP = 0, LSS_LOGGING = 1, LSS_TRIGGER = 2 };

enum VT45x_Mk3_START_LOGGING_TYPES : int {
    IMMEDIATE = 0,
    MAGNETIC = 1,
    Level = 2,
    DELAYED_START = 3,
    WAITING = 4,
    START_NOT_SET = 5,
};

enum level_states_enum : int { LEVEL_NOT_SET = 0, NOT_TRIGGERED = 1, TRIGGERED = 2 };
// Scoped, because the unscoped enumeration above already puts NOT_TRIGGERED and TRIGGERED into the
// namespace.
enum class VT45x_Mk3_TRIGGER_LEVEL { TRIGGER_NOT_SET = 0, NOT_TRIGGERED = 1, TRIGGERED = 2 };
// The numbers run against the names: VT451 is 0 and VT450 is 1, as in the scoped enumeration
// below.
enum TAG_DEVICE_TYPE : int { VT451 = 0, VT450 = 1 };
enum class VT45x_Mk3_DEVICE_TYPE { VT451T = 0, VT450T = 1 };
enum TEST_COMMS_DATA : int { INCREMENTAL = 0, ALL_ZERO = 1, ALL_ONE = 2, RANDOM = 3 };

struct TAG_RUNTIME_DATA {
    float pv = 0;
    float raw_adc_count = 0;
    bool manifest_set = false;
    bool magnet_applied = false;
    bool logger_full = false;
    bool reading_to_store = false;
    bool calibration_good = false;
    bool passcode_set = false;
    bool factory_data_set = false;
    std::int32_t elasped_periods_to_next_sample = 0;
    std::int32_t period_since_last_issue = 0;
    // Being signed and 32 bits wide, it can count up to January 2073.
    std::int32_t real_start_time = 0; ///< Seconds since 1 January 2005.
    int scaled_int_reading_to_store = 0;
    int number_of_readings_taken = 0;
    VT45x_Mk3_START_LOGGING_TYPES start_type = START_NOT_SET;
    level_states_enum level_states = LEVEL_NOT_SET;
    int temp_log_checksum = 0;
    std::uint8_t reader_log_count = 0;
    std::int32_t address_of_first_sample = 0;
};

struct TAG_FACTORY {
    std::int32_t Serial = 0; ///< The second in which the tag was made.
    DayNumber DOM = epoch_2005;
    TAG_DEVICE_TYPE Device_Type = VT451;
    bool HS = false;
};

struct TAG_CALIBRATION {
    float Offset = 0;
    // Starts at 1, so that a record left at its defaults does not scale a reading to nothing.
    float Gain = 1;
    DayNumber Date = epoch_2005;
    std::uint8_t checksum = 0;
};

struct TAG_SYSTEM {
    std::int32_t RTC_secs = 0;
    VT45x_Mk3_SYSTEM_STATES system_state = LSS_SLEEP;
    bool low_battery = false;
};

struct TAG_START {
    DayNumber start_time = epoch_2005;
    std::int32_t delayed_start_period = 0; ///< Seconds.
    float high_level_setpoint = 60;
    float low_level_setpoint = -30;
    bool magnetic_start = false;
    bool level_start = false;

    // Compares the floats exactly: a set-point that has come back slightly rounded makes the
    // records unequal.
    bool operator==(const TAG_START&) const = default;
};

struct TAG_ALARM {
    // All eight bits are set until a read replaces them, so a failed read does not look like a tag
    // without flags.
    std::uint8_t alarm_flags = 255;
    std::uint8_t LED_setting = 0;
    int high_alarm_count = 0;
    int low_alarm_count = 0;
    int LED_mark_count = 0;
    int bounds_error_count = 0;
};

struct TAG_CONFIG {
    float high_alarm_setpoint = 60;
    float low_alarm_setpoint = -35;
    std::uint8_t high_alarm_period = 1; ///< Samples; 0 turns the alarm off.
    std::uint8_t low_alarm_period = 1;
    int log_size = vt450_log_size;
    std::int32_t Tag_Number = 0;
    // The default is 4 hours and 15 minutes, or 255 minutes.
    std::int32_t sample_period = 15300; ///< Seconds.
    // The default of 1500 is 150 seconds.
    int LED_flash_rate = 1500;          ///< Tenths of a second.

    bool operator==(const TAG_CONFIG&) const = default;
};

/// One entry of the tag's list of those who downloaded it.
struct ReaderLOG {
    QString nName;
    DayNumber nDate = 0;
};

} // namespace zento::mk3
