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

} // namespace zento
