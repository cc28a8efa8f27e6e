#pragma once

#include "app/loggers/logger.h"

namespace zento {

/// The log parameters of a 1-Wire logger or a VT45x Mk3 tag.
struct iButton_Log_Params_Class {
    DayNumber Issued_Time_Stamp = 0;
    DayNumber Start_Time_Stamp = 0;
    DayNumber Last_Reading = 0;
    double Sample_Rate = 0; ///< days; seconds when a Mk3 tag was read for its issue window
    std::int32_t Readings = 0;
    std::int32_t Memory_Size_In_Readings = 0;
    std::int32_t Delayed_Start_Secs = 0;
    std::int32_t Delay_Count_Down = 0;
    std::int32_t Alarm_Flags = 0;
    std::int32_t FIFO_Memory = 0;
    bool LoggerFull = false;
    bool Roll_Over_Occured = false;
    int ParameterCount = 0;

    bool operator==(const iButton_Log_Params_Class&) const = default;
};

/// What 1-Wire loggers and VT45x Mk3 tags share.
struct TagLogger : Logger {
    LogSummary log_summary() const override
    {
        return {Log_Params.Issued_Time_Stamp, Log_Params.Start_Time_Stamp, Log_Params.Last_Reading,
                Log_Params.Sample_Rate, Log_Params.Readings};
    }
    QString model_name() const override;
    bool keeps_reader_log() const override { return true; }
    bool samples_as(const Logger&) const override { return true; }
    void limit_readings(std::int32_t held) override;
    std::optional<EngineeringScale> engineering_scale(int) const override { return std::nullopt; }
    bool records_channel(int) const override { return true; }
    QString location() const override { return {}; }

    iButton_Log_Params_Class Log_Params;

protected:
    TagLogger() = default;
};

/// The user's calibration of a 1-Wire logger.
struct UserCalibration {
    float Temperature_Gain = 1;
    float Temperature_Offset = 0;
    float Humidity_Gain = 1;
    float Humidity_Offset = 0;
    bool Checksum_Good = false;
};

/// A 1-Wire logger. `Serial_No` is its ROM id.
struct iButton_Class : TagLogger {
    LogSummary log_summary() const override;
    bool kept_over_own_range() const override { return false; }
    bool has_one_sensor() const override;
    bool names_channels_in_language() const override { return true; }

    std::int32_t Total_Samples_Since_New = 0;
    Generic_TempRHClass iButton_Temp_Channel;
    Generic_TempRHClass iButton_RH_Channel; ///< disabled unless the logger measures humidity
    UserCalibration UserCal;
};

/// A VT45x Mk3 tag.
struct VT45xMk3TagClass : TagLogger {
    /// Its temperatures are kept over the range of -110 to 110.
    bool kept_over_own_range() const override { return true; }
    bool has_one_sensor() const override { return true; }
    bool names_channels_in_language() const override { return false; }

    QString Firmware;
    std::int32_t TagNumber = 0;
    bool HighSecurity = false;
    float Calibration_Low = 0;       ///< the offset
    float Calibration_High = 0;      ///< the gain
    DayNumber Date_of_first_use = 0; ///< 1 January 2005 means never used
    bool MagneticStart = false;
    std::int32_t StartKick = 0;
    int TempChecksum = 0;
    int LEDblinkRate = 0; ///< tenths of a second
    bool PassCodeSet = false;
    std::int32_t SystemState = 0; ///< 0 sleeping, 1 logging, 2 waiting for its start trigger
    Generic_TempRHClass Temp_Channel;
};

} // namespace zento
