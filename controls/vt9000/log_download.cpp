#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/link.h"
#include "controls/vt9000/memory_dump.h"
#include "platform/numbers.h"

#include <algorithm>
#include <optional>

namespace zento::vt9000 {
namespace {

using LogArray = std::vector<int> VT9000_LOGS::*;

/// The arrays of the enabled channels, in the order of their words within a reading.
std::vector<LogArray> logged_arrays(const CHANNEL_SETUP& setup)
{
    std::vector<LogArray> arrays;
    for (const ChannelFields* channel : channels_in_log_order) {
        if (setup.*channel->enabled)
            arrays.push_back(log_arrays[channel->number - 1]);
    }
    if (setup.FREQUENCY_ENABLED)
        arrays.push_back(&VT9000_LOGS::FREQUENCY);
    return arrays;
}

bool has_rolled_over(const LOG_PARAMETERS_MK2& parameters, const THIS_LOG& state)
{
    return parameters.FIFO_MEMORY && state.Readings > parameters.LOG_SIZE_IN_READINGS;
}

void describe(const LOG_PARAMETERS_MK2& parameters, const THIS_LOG& state, int delivered, DUMP_DATA_INFORMATION& info)
{
    info.ISSUED_TIME = state.ISSUED_TIME;
    info.LASTREADING_TIMEDATE = state.LASTREADINGTIMEDATE;
    info.PARAM_COUNT = state.PARAMCOUNT;
    info.TOTAL_READINGS_SINCE_LAST_ISSUE = state.Readings;
    info.PERIOD_BETWEEN_READINGS_SECS = static_cast<int>(qint64{parameters.STORE_MULTIPLIER} * parameters.sample_rate);
    info.FIFO_MEMORY = parameters.FIFO_MEMORY;
    info.LOGGER_FULL = !parameters.FIFO_MEMORY && state.LOGGERFULL;
    info.DOWNLOADED_LOG_SIZE = delivered;
    if (has_rolled_over(parameters, state)) {
        info.ROLLOVER_OCCURED = true;
        info.ROLLOVER_COUNT = state.Readings / parameters.LOG_SIZE_IN_READINGS;
    }
}

/// The readings to deliver: `count` of them from `oldest` on, in a memory that is a ring.
struct Window {
    int oldest = 0;
    int count = 0;
};

/// A FIFO log goes on writing over its oldest readings while they are fetched, so those are given up.
/// Nothing when too much has changed, as after a stalled dump; another download then gets the whole log.
std::optional<Window> surviving_readings(const LOG_PARAMETERS_MK2& parameters, const THIS_LOG& before,
                                         const THIS_LOG& after)
{
    if (!has_rolled_over(parameters, before)) {
        // A log that came round during this very download has its newest readings in the place of its first.
        return has_rolled_over(parameters, after) ? std::nullopt : std::optional(Window{0, before.Readings});
    }

    const int size = parameters.LOG_SIZE_IN_READINGS;
    const int most_given_up = size / 4;
    const qint64 taken_meanwhile = qint64{after.Readings} - before.Readings;
    if (taken_meanwhile < 0 || taken_meanwhile > most_given_up)
        return std::nullopt;
    const int lost = std::min(std::max(static_cast<int>(taken_meanwhile), 1), most_given_up);

    const int position = before.Position_of_Oldest_Reading;
    const int newest = position < 1 ? size - 1 : position > size ? 0 : position - 1;
    return Window{(newest + 1 + lost) % size, size - lost};
}

void split(const MemoryDump::Words& words, int size, int words_per_reading, Window window,
           const std::vector<LogArray>& arrays, VT9000_LOGS& logs)
{
    for (std::size_t word = 0; word < arrays.size(); ++word) {
        std::vector<int>& values = logs.*arrays[word];
        values.resize(window.count);
        for (int i = 0; i < window.count; ++i)
            values[i] = words[std::size_t((window.oldest + i) % size) * words_per_reading + word];
    }
}

} // namespace

DeviceStatus ctlVT9000::Command_DUMPDATA_MK2(const QString& dSerial, VT9000_LOGS& Dump,
                                             DUMP_DATA_INFORMATION& Dump_Info)
{
    for (const LogArray array : log_arrays)
        Dump.*array = {0};
    Dump_Info.ROLLOVER_COUNT = 0;

    const CloseGuard guard(*link_);
    CHANNEL_SETUP setup;
    VT9000_SYS_INFORMATION system;
    LOG_PARAMETERS_MK2 parameters;
    THIS_LOG before;
    if (DeviceStatus status = Command_READ_CHANNEL_SETUP(dSerial, setup); !status)
        return status;
    if (DeviceStatus status = Command_READ_SYS_INFO(dSerial, system); !status)
        return status;
    if (DeviceStatus status = Command_READ_LOG_PARAMETERS(dSerial, parameters); !status)
        return status;
    if (DeviceStatus status = Command_READ_THIS_LOG_INFO(dSerial, before, true); !status)
        return status;
    if (before.Readings == 0)
        return DeviceStatus::success();

    const std::vector<LogArray> arrays = logged_arrays(setup);
    const bool rolled_over = has_rolled_over(parameters, before);
    const int size = rolled_over ? parameters.LOG_SIZE_IN_READINGS : before.Readings;
    const int words_per_reading = before.PARAMCOUNT;
    if (words_per_reading == 0 || words_per_reading < std::ssize(arrays))
        return link_->fail(
            VT9000_IMPOSSIBLE_LOG,
            QString("a reading of %1 words cannot hold %2 channels").arg(words_per_reading).arg(arrays.size()));
    if (size < 1 || size > largest_log_size)
        return link_->fail(
            VT9000_IMPOSSIBLE_LOG,
            QString("a log of %1 readings is beyond the %2 that the memory holds").arg(size).arg(largest_log_size));

    const auto progress = [this](int max, int min, int value) {
        link_->call_host([&] { emit UpgradeProgressBar(max, min, value); });
    };
    const int word_count = size * words_per_reading;
    const auto maximum = static_cast<int>(round_half_even(128.0 / words_per_reading + word_count));
    MemoryDump dump(*link_, dSerial, {system.LOG_MEM_RANGE_LO, system.LOG_MEM_RANGE_HI}, dump_size_, progress);
    MemoryDump::Words words;
    if (DeviceStatus status = dump.read(word_count, maximum, words); !status)
        return status;

    THIS_LOG after;
    // Only this second look tells what a FIFO log has overwritten meanwhile.
    if (DeviceStatus status = Command_READ_THIS_LOG_INFO(dSerial, after); !status && parameters.FIFO_MEMORY)
        return status;
    const std::optional<Window> window = surviving_readings(parameters, before, after);
    if (!window)
        return link_->fail(VT9000_LOG_OVERWRITTEN, QString("the log went from %1 to %2 readings during the download, "
                                                           "which overwrote more than can be given up")
                                                       .arg(before.Readings)
                                                       .arg(after.Readings));

    progress(maximum, 0, maximum);
    link_->debug.Write_Debug_Line("Dump Data, Attempt to resize arrays ");
    if (rolled_over)
        Dump = {};
    split(words, size, words_per_reading, *window, arrays, Dump);
    link_->debug.Write_Debug_Line("Dump Data, Loop complete ");
    describe(parameters, before, window->count, Dump_Info);
    return DeviceStatus::success();
}

} // namespace zento::vt9000
