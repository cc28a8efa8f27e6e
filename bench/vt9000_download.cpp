/*
 * Measures how close a download from a simulated logger comes to the time that the line and the
 * protocol's pauses need. Each case records a mission on its own logger, downloads it repeatedly
 * and reports the ratio of the two times.
 */
#include "bench/bench.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/failure.h"
#include "sim/vt9000/logger.h"

namespace zento::bench {
namespace {

constexpr int runs = 3;
constexpr int readings = 4000;
constexpr double limit = 1.10;
/// The logger is given 2 ms before each request and 1 ms after it.
constexpr double pause_per_exchange = 0.003;

double download_time_over_wire_time(bool by_address)
{
    sim::Vt9000Logger logger;
    logger.unit.dumps_by_address = by_address;
    logger.pace(vt9000::BAUD_76800);
    logger.run_mission({.channels = {{.number = 1}, {.number = 2}, {.number = 5}}, .log_size = readings - 1}, readings);

    vt9000::ctlVT9000 control;
    const double seconds = best_seconds(runs, [&] {
        vt9000::VT9000_LOGS logs;
        vt9000::DUMP_DATA_INFORMATION info;
        if (const DeviceStatus status = control.Command_DUMPDATA_MK2(logger.serial(), logs, info); !status)
            throw Failure(status.code, "zento-bench", "The download failed: " + status.reason);
    });
    const double wire = std::chrono::duration<double>(logger.wire_time()).count();
    // The wire time and the reply count cover all runs together, while `seconds` is for one: 30 s
    // of wire and 300 replies in 3 runs make (30 + 0.9) / 3 = 10.3 s.
    return seconds / ((wire + logger.reply_count() * pause_per_exchange) / runs);
}

const Suite suite("vt9000", [] {
    report("vt9000_download_by_address", download_time_over_wire_time(true), limit);
    report("vt9000_download_streamed", download_time_over_wire_time(false), limit);
});

} // namespace
} // namespace zento::bench
