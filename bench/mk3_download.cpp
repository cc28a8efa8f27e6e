/*
 * Times the download of a full log from a simulated reader at 9600 baud and compares it with the
 * least time that the line and the fixed pauses allow. The reader must be assigned to the port
 * number before the control opens it.
 */
#include "bench/bench.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/failure.h"
#include "platform/ports.h"
#include "sim/mk3_reader.h"

namespace zento::bench {
namespace {

constexpr int com_port = 3;
constexpr int readings = 2048;
constexpr int runs = 3;
/// 3 ms and 1 ms around the purge before a request, and 40 ms for its reply to gather.
constexpr auto pauses_per_exchange = 44ms;

void download(mk3::VT45xMk3Tag& control)
{
    QString name = "Bench";
    std::vector<int> log;
    DayNumber issued = 0;
    DayNumber first_reading = 0;
    double rate = 0;
    int block_size = mk3::largest_download_block;
    const DeviceStatus result = control.Command_Read_Log(name, log, issued, first_reading, rate, block_size);
    if (!result)
        throw Failure(result.code, "mk3", mk3::VT45xMk3Tag::Get_Error_String(result.code));
}

void measure()
{
    sim::Mk3Reader reader;
    reader.tag.log_since(seconds_per_hour, readings);
    reader.pace(9600);
    assign_com_port(com_port, reader.port());
    mk3::VT45xMk3Tag control;
    control.set_Port_Number(com_port);
    control.set_Port_Open(true);

    const double seconds = best_seconds(runs, [&] { download(control); });
    // The reader's totals cover all three runs, hence the division by runs below; 100 replies
    // would add 4.4 s of pauses.
    const std::chrono::duration<double> floor = reader.wire_time() + reader.reply_count() * pauses_per_exchange;
    report("mk3_download_over_wire_time", seconds / (floor.count() / runs), 1.10);
}

const Suite suite("mk3", measure);

} // namespace
} // namespace zento::bench
