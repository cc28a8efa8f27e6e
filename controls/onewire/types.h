#pragma once

#include "platform/button_types.h"
#include "platform/dates.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zento::onewire {

/// Success is 1, not 0.
enum DS_ERRORS {
    DS_OK = 1,
    DS_SETUP_FAILED = -1, ///< The port is busy or not permitted.
    DS_BUS_SHORTED = -2,
    DS_ADAPTER_NOT_CONNECTED = -3,
    DS_SETUP_NOT_SUPPORTED = -4, ///< Something answers on the port, but not as an adapter does.
    DS_DRIVER_NOT_FOUND = -5,
    DS_INVALID_SESSION = -6, ///< GetStatus() has not found a logger yet.
    DS_UNSUPPORTED_LOGGER = -7,
    DS_NO_LOGGER = -8,
    DS_BUSY = -9, ///< Another command is still waiting for the logger.
    DS_PAGE_READ_FAILED = -300,
    DS_PAGE_WRITE_FAILED = -301,
    DS_PAGE_REFUSED = -302,    ///< The page is the maker's, or holds something that is not ours to overwrite.
    DS_COMMAND_FAILED = -303,  ///< The logger did not stop, clear or start.
    DS_MISSION_CHANGED = -304, ///< The log is no longer the one that the download began with.
    DS_BUS_DISTURBED = -305,   ///< What went onto the bus did not come back as it was sent.
};

/// The 32-byte pages of a logger's general-purpose memory.
enum SRAM_PAGES {
    DEVICE_TYPE_PAGE = 0,
    DATE_OF_MANUFACTURE = 1,
    DATE_OF_CALIBRATION = 2,
    OWNER_NAME_BLOCK = 3,
    MANIFEST_A = 4,
    MANIFEST_B = 5,
    ISSUE_DATETIME_STAMP = 6,
    FIRST_USE = 7,
    ZYNTRA_CAL = 8,
    READER_LOG_PAGE_1 = 9,
    READER_LOG_PAGE_6 = 14,
    REGISTER_PAGE = 16,
};

/// The user's calibration: a reading is gain x value + offset.
struct BUTTON_CAL {
    float Temperature_Offset = 0;
    float Temperature_Gain = 1;
    float Humidity_Offset = 0;
    float Humidity_Gain = 1;
    bool Checksum_Good = false;

    bool changes_nothing() const
    {
        return Temperature_Offset == 0 && Temperature_Gain == 1 && Humidity_Offset == 0 && Humidity_Gain == 1;
    }
};

/// What the calibration page was found to hold. All but Valid read as gain 1 and offset 0.
enum class CalibrationPage { Valid, Blank, Damaged, Foreign };

/// A mission, as it is programmed and as it is read back. Temperatures are in °C.
struct MissionSettings {
    int SampleRate = 60;      ///< Seconds.
    int Delay = 0;            ///< Minutes; a logger counts them down.
    int SampleResolution = 0; ///< 0: one byte a reading, 1: two.
    bool Rollover = false;
    bool AlarmsEnabled = false;
    bool StartLoggingOnAlarm = false;
    float AlarmLow = 0;
    float AlarmHigh = 0;
    bool DS1923TempLogEnabled = true;
    bool DS1923HumLogEnabled = false;
    bool HumidityAlarmsEnabled = false;
    float HumAlarmLow = 0;
    float HumAlarmHigh = 0;
};

/// A logger's registers.
struct ButtonStatus {
    MissionSettings mission;
    DayNumber clock = 0;
    DayNumber mission_stamp = 0; ///< When the first reading was taken; 0 until then.
    int readings_taken = 0;      ///< In this mission, including those that the log had no room for.
    int readings_since_new = 0;
    int log_capacity = 0;
    int humidity_resolution = 0;
    bool oscillator_runs = false;
    bool mission_runs = false;
    bool memory_cleared = false;
    bool waits_for_alarm = false;
    bool low_alarm_seen = false;
    bool high_alarm_seen = false;
    bool low_humidity_alarm_seen = false;
    bool high_humidity_alarm_seen = false;
};

/// A download, oldest reading first, with the factory's correction and the user's calibration applied.
struct ButtonLog {
    DayNumber first_reading = 0;    ///< The others follow at the mission's SampleRate.
    bool rolled_over = false;       ///< Older readings have been overwritten.
    std::vector<float> temperature; ///< Empty when the channel was not logged.
    std::vector<float> humidity;
};

} // namespace zento::onewire
