#pragma once

#include "app/loggers/graph_settings.h"
#include "platform/dates.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zento {

/// One temperature or humidity channel, in any family.
struct Generic_TempRHClass {
    int Channel_ID = 0;
    bool Channel_Enabled = false;
    bool Visual_On = false;
    QString ID_String;
    int Resolution = 0; ///< 1 is high resolution
    bool Alarm_Enabled = false;
    float Alarm_Hi = 0;
    float Alarm_Lo = 0;
    int Alarm_Time = 0;
    int Alarm_Time2 = 0;
    bool Trigger_Start_Enabled = false;
    float Trigger_Hi = 0;
    float Trigger_Lo = 0;

    bool operator==(const Generic_TempRHClass&) const = default;
};

/// Who read a logger, and when.
struct ReaderLogClass {
    DayNumber nDate = 0;
    QString nName;

    bool operator==(const ReaderLogClass&) const = default;
};

/// The facts about a log that every family has, whatever its own record calls them.
struct LogSummary {
    DayNumber issued = 0; ///< with the serial number, this identifies a download
    DayNumber started = 0;
    DayNumber last_reading = 0;
    double interval_days = 0; ///< between two stored readings
    std::int32_t readings = 0;
    std::int32_t start_delay_seconds = 0; ///< after `started`, where the family keeps its start that way
    std::int32_t samples_since_new = 0;   ///< where the logger counts every reading of its life
};

/// How a channel's electrical value becomes an engineering value.
struct EngineeringScale {
    int input_type = 0; ///< an `All_Input_Types` code; `FREQUENCY` for channel 9
    int lin = 0;        ///< an `All_Input_Linearisation` code
    float eng_lo = 0;
    float eng_hi = 0;
};

/// What the multi-channel logger objects of all families share. Channel n is `Graph_Info[n - 1]`, and Y axis n is
/// `HorzLine_Info[n - 1]`.
struct Logger {
    virtual ~Logger() = default;

    virtual LogSummary log_summary() const = 0;

    // What differs between the families, each answered by its class, so that the store, the graph and the reports
    // need not ask which family a logger is of.

    /// The model as the user knows it.
    virtual QString model_name() const = 0;
    /// Whether the readings are kept over one range of their own, whatever the channels' input types say.
    virtual bool kept_over_own_range() const = 0;
    /// Whether the logger keeps the log of the readers that read it (`READERLOG`).
    virtual bool keeps_reader_log() const = 0;
    /// Whether it measures with one sensor, so that its graph has one scale.
    virtual bool has_one_sensor() const = 0;
    /// Whether its channels carry names of the program's own, which follow the language in force.
    virtual bool names_channels_in_language() const = 0;
    /// Whether it sampled as `stored` did, a download of the same serial number and issue time.
    virtual bool samples_as(const Logger& stored) const = 0;
    /// Holds its count of readings to the `held` ones that a file has.
    virtual void limit_readings(std::int32_t held) = 0;
    /// The scale of a channel (from 1) whose readings are in engineering units; nothing for any other channel.
    virtual std::optional<EngineeringScale> engineering_scale(int channel) const = 0;
    /// Whether it was set to record a channel (from 1) that it has.
    virtual bool records_channel(int channel) const = 0;
    /// Where it was placed, as it was told; empty where it keeps none.
    virtual QString location() const = 0;

    /// This logger as the class of its family, or null when it is of another family.
    template <typename Family>
    Family* as()
    {
        return dynamic_cast<Family*>(this);
    }
    template <typename Family>
    const Family* as() const
    {
        return dynamic_cast<const Family*>(this);
    }

    QString Serial_No;
    QString TypeString;
    int logger_type = 0;               ///< a `LOGGER_TYPE_CODE`
    DayNumber Date_Of_Manufacture = 0; ///< a VT9000 keeps the time of the download here
    DayNumber Date_Of_Calibration = 0;
    QString UserManifestText;
    QString OwnerManifestText;
    std::vector<ReaderLogClass> READERLOG; ///< always empty for a VT9000
    std::vector<Graph_Information> Graph_Info;
    std::vector<Horizontal_Lines> HorzLine_Info;
    bool dB_Supports_Horizontal_Lines = false;

protected:
    // Only a whole family object may be copied.
    Logger() = default;
    Logger(const Logger&) = default;
    Logger& operator=(const Logger&) = default;
};

} // namespace zento
