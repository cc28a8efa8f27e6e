#include "app/onewire/onewire_logger.h"
#include "bench/bench.h"
#include "controls/onewire/vt61t.h"
#include "platform/failure.h"
#include "platform/ports.h"
#include "sim/onewire/ds1921.h"
#include "sim/onewire/ds1922.h"
#include "sim/onewire/ds9097u.h"

namespace zento::bench {
namespace {

constexpr int com_port = 3;
constexpr int serial_adapter = 5;
constexpr int runs = 3;
constexpr double limit = 1.10;
/// After each opening of the port, a break of 4 ms and 30 ms for the line driver to settle.
constexpr std::chrono::milliseconds pauses_per_opening{34};

/// What a read asks of the logger, from Download to the graph: its status, its pages and its log.
void download(onewire::VT61T& control)
{
    DeviceStatus status = control.GetStatus();
    if (status) {
        CommandResult<ButtonSnapshot> button = read_button_snapshot(control);
        status = button ? control.download(button->log) : button.status;
    }
    if (!status)
        throw Failure(status.code, "zento-bench", "The 1-Wire download failed");
}

template <typename Chip, typename... Arguments>
double download_time_over_line_time(const sim::ButtonMission& mission, Arguments... arguments)
{
    sim::Ds9097u adapter;
    Chip& chip = adapter.attach<Chip>(arguments...);
    chip.run_mission(mission);
    adapter.pace(9600);
    assign_com_port(com_port, adapter.port());

    onewire::VT61T control;
    control.set_port(serial_adapter, com_port);
    control.AllowDS1923 = true;
    const double seconds = best_seconds(runs, [&] { download(control); });
    const std::chrono::duration<double> floor = adapter.line_time() + adapter.openings() * pauses_per_opening;
    return seconds / (floor.count() / runs);
}

// The demo loggers: four days of a DS1921G, and three days of a DS1923 at high resolution, every five minutes.
const Suite suite("onewire", [] {
    report("onewire_download_ds1921g",
           download_time_over_line_time<sim::Ds1921>({.interval_seconds = 300, .readings = 1152}), limit);
    report(
        "onewire_download_ds1923",
        download_time_over_line_time<sim::Ds1922>(
            {.interval_seconds = 300, .readings = 864, .high_resolution = true, .humidity = true}, sim::Ds1922::DS1923),
        limit);
});

} // namespace
} // namespace zento::bench
