#pragma once

#include "app/loggers/logger.h"

#include <array>

namespace zento {

inline constexpr int first_universal_channel = 5;
inline constexpr int frequency_channel = 9;

struct VT9000_Log_Params_Class {
    std::int32_t Sample_Rate = 0; ///< seconds between two reads of the inputs
    std::int32_t log_type = 0;    ///< a `MAX_MIN_CONFIG` code
    DayNumber Issued_Time_Stamp = 0;
    std::int32_t Delayed_Start = 0; ///< seconds
    int StoreMultiplier = 0;        ///< reads for each stored sample
    int ScanRate = 0;
    std::int32_t LogSizeinReadings = 0;
    bool LoggerFull = false;
    int ParameterCount = 0;
    std::int32_t MaxReadings = 0;
    std::int32_t PositionofOldestData = 0;
    std::int32_t Readings = 0; ///< 0 when only the configuration was read
    DayNumber Start_Time_Stamp = 0;
    DayNumber Last_reading_Time_Stamp = 0;
    std::int32_t System_State = 0; ///< a `VT9000_SYSTEM_STATES` code
    bool FIFO_Memory = false;
    bool Magnetic_Start = false;
    bool Digital_Start = false;
    std::int32_t Alarm_Flags = 0; ///< bit k: the alarm of channel k + 1 is set
    bool WhenFullStopReading = false;

    bool operator==(const VT9000_Log_Params_Class&) const = default;
};

/// One of the channels 5 to 8.
struct UniversalInputClass {
    int Channel_ID = 0;
    bool Channel_Enabled = false;
    bool Visual_On = false;
    QString ID_String;
    std::int32_t ipType = 0; ///< an `All_Input_Types` code
    std::int32_t ipLin = 0;  ///< an `All_Input_Linearisation` code
    bool Scaling_Enabled = false;
    QString Scaled_Units; ///< "?" when none
    float Eng_Hi = 0;
    float Eng_Lo = 0;
    std::int32_t Custom_Icon = 0; ///< an `elect_icon_types` code
    bool Trigger_Start_Enabled = false;
    float Trigger_Hi = 0;
    float Trigger_Lo = 0;
    bool Alarm_Enabled = false;
    float Alarm_Hi = 0;
    float Alarm_Lo = 0;
    int Alarm_Time = 0;

    bool operator==(const UniversalInputClass&) const = default;
};

/// Channel 9.
struct VT9000_Frequency_Class {
    int Channel_ID = 0;
    bool Channel_Enabled = false;
    QString ID_String;
    bool Scaling_Enabled = false;
    float Eng_Hi = 0; ///< at 65535 counts
    float Eng_Lo = 0;
    QString Scaled_Units; ///< "?" when none

    bool operator==(const VT9000_Frequency_Class&) const = default;
};

struct VT9000_USER_CAL {
    float Gain = 0;
    float offset = 0;
};

/// A VT9000 logger.
struct VT9000_Class : Logger {
    LogSummary log_summary() const override;
    /// It names its own model, one of a dozen.
    QString model_name() const override { return TypeString; }
    bool kept_over_own_range() const override { return false; }
    bool keeps_reader_log() const override { return false; }
    bool has_one_sensor() const override { return false; }
    bool names_channels_in_language() const override { return false; }
    /// Its sample rate and how many samples make one stored reading.
    bool samples_as(const Logger& stored) const override;
    void limit_readings(std::int32_t held) override;
    /// Its universal inputs and its frequency input, where they are scaled.
    std::optional<EngineeringScale> engineering_scale(int channel) const override;
    bool records_channel(int channel) const override;
    QString location() const override { return Location; }

    QString SoftwareVersion;
    QString Location;
    std::int32_t TEMPERATURE_UNITS = 0; ///< a `TEMP_UNITS` code
    bool Low_Battery = false;
    bool OnBoardADC_Fitted = false;   ///< channels 5 and 6
    bool ExpansionADC_Fitted = false; ///< channels 7 and 8; never without `OnBoardADC_Fitted`
    bool LCD_Fitted = false;
    DayNumber BatteryDate = 0;
    bool OnBoardRH_Fitted = false;
    std::array<Generic_TempRHClass, 4> Temp_Hum_Input;  ///< channels 1 to 4
    std::array<UniversalInputClass, 4> Universal_Input; ///< channels 5 to 8
    VT9000_Frequency_Class Frequency;
    VT9000_Log_Params_Class Log_Params;
    std::array<VT9000_USER_CAL, 9> USER_CALIBRATION;
    bool OnBoard_Eeprom_Fitted = false;
    bool Expansion_Eeprom_Fitted = false;
    bool bad_cal = false;
};

/// Rebuilds `Graph_Info` from the channel objects and the alarm flags: descriptors, scales, units, axes and alarms.
void build_graph_info(VT9000_Class& logger);

/// Gives the `Graph_Info` of each scaled channel its alarm levels in engineering units, which its trace is drawn in.
/// The channel objects keep the electrical levels.
void scale_graph_alarm_levels(VT9000_Class& logger);

} // namespace zento
