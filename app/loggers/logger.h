#pragma once

#include "app/loggers/graph_settings.h"
#include "platform/dates.h"

#include <QString>
#include <cstdint>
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
};

/// What the multi-channel logger objects of all families share. Channel n is `Graph_Info[n - 1]`, and Y axis n is
/// `HorzLine_Info[n - 1]`.
struct Logger {
    virtual ~Logger() = default;

    virtual LogSummary log_summary() const = 0;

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
