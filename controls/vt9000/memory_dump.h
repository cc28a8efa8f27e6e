#pragma once

#include "platform/device_status.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zento::vt9000 {

class Link;

/// Fetches the raw words of a logger's log memory, by address or as a stream.
class MemoryDump {
public:
    using Words = std::vector<int>;
    using Progress = std::function<void(int max, int min, int value)>;

    /// First and last byte address.
    struct Range {
        int first = 0;
        int last = 0;
    };

    MemoryDump(Link& link, QString serial, Range memory, int block_size, Progress progress);

    /// Reads at least `count` words from the start of the memory, or fails. Closes the logger.
    DeviceStatus read(int count, int progress_maximum, Words& words);

private:
    DeviceStatus Dump_By_Address(Range range, Words& words);
    DeviceStatus read_block(Range block, Words& words);
    DeviceStatus dump_stream(int progress_maximum, Words& words);
    Range probe_range() const;
    void report_once_a_second(int max, int min, int value);

    Link& link_;
    QString serial_;
    Range memory_;
    int block_size_;
    Progress progress_;
    std::optional<std::chrono::seconds> last_report_;
};

} // namespace zento::vt9000
