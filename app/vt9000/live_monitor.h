#pragma once

#include "controls/vt9000/channel_setup.h"
#include "controls/vt9000/records.h"
#include "platform/device_status.h"

#include <chrono>

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

/// How a channel's value compares with that of the poll before.
enum class Trend { None, Rose, Unchanged, Fell, OutOfRange };

struct LiveRow {
    QString label;
    QString name;
    QString value;
    QString type;
    Trend trend = Trend::None;
    bool alarm = false;
};

/// Polls one logger for its live values and puts them into words.
class LiveMonitor {
public:
    explicit LiveMonitor(QString serial) : Logger_Serial(std::move(serial)) {}

    /// Renews `rows()`. After a failure no row shows a value.
    DeviceStatus Poll_RealTime_Values(vt9000::ctlVT9000& control);

    /// CH1 to CH9.
    const std::vector<LiveRow>& rows() const { return rows_; }
    /// The serial number and, once it has been polled for, the sample rate.
    QString title() const;
    /// From one poll to the next: the logger's sample rate, within reason.
    std::chrono::seconds interval() const;

private:
    DeviceStatus read(vt9000::ctlVT9000& control, vt9000::RUNTIME_PARAMETERS_TYPE& live, vt9000::ALARM_STATUS& alarms);
    LiveRow make_row(int channel, const vt9000::RUNTIME_PARAMETERS_TYPE* live);
    Trend note_value(int channel, float value);

    QString Logger_Serial;
    vt9000::CHANNEL_SETUP Logger_Channel_Setup;
    vt9000::LOG_PARAMETERS_MK2 Logger_Log_Parameters;
    bool First_Poll = true;
    /// By channel number, with the frequency at index 0.
    std::array<float, vt9000::frequency_channel> Last_Values{};
    std::vector<LiveRow> rows_;
};

} // namespace zento
