/*
 * Turns the progress of a read into a bar position and a text, for the loading window and for
 * those connected to Vt9000ReadProgress. The text depends on Download_Start_Time, which is set for
 * as long as a LogDumpTiming lives. Since that start is shared, only one dump can be timed at
 * once.
 */
#include "app/vt9000/windows/read_progress.h"

#include "app/core/device_service.h"
#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/core/windows/graph_loading_window.h"

#include <QLabel>
#include <QProgressBar>

namespace zento {
namespace {

/// When the running log dump began, by the clock's elapsed time.
std::optional<Clock::Duration> Download_Start_Time;

// Rounded to the nearest second, so 1.6 s is shown as 2 s.
QString duration_text(Clock::Duration length)
{
    return clock_text(std::chrono::round<std::chrono::seconds>(length).count());
}

QString stage_text(int Max, int Min, int Value)
{
    const auto text = [](const char* key) { return language_text("USB_MAP_FORM", key); };
    // Without a running dump, the progress is that of reading the configuration.
    if (!Download_Start_Time)
        return text("DOWNLOADING_CONFIG");
    const Clock::Duration elapsed = the_clock().elapsed() - *Download_Start_Time;
    const std::optional<Clock::Duration> remaining = remaining_time(Max, Min, Value, elapsed);
    if (!remaining)
        return text("DOWNLOAD_READINGS") + duration_text(elapsed) + ')';
    return text("DOWNLOAD_READINGS") + duration_text(elapsed) + "  ,  " + text("DOWNLOAD_ESTIMATED") +
           duration_text(*remaining) + ')';
}

} // namespace

Vt9000ReadProgress& vt9000_read_progress()
{
    return devices().device<Vt9000ReadProgress>();
}

LogDumpTiming::LogDumpTiming()
{
    Download_Start_Time = the_clock().elapsed();
}

LogDumpTiming::~LogDumpTiming()
{
    Download_Start_Time.reset();
}

void Show_VT9000_Progress(int Max, int Min, int Value)
{
    // The first report brings up the loading window; show_read_stage merely looks for one that is
    // there.
    if (auto* loading = load_form<frmNewGraphLoading>()) {
        loading->ProgressBar1->setRange(Min, Max);
        loading->ProgressBar1->setValue(Value);
    }
    emit vt9000_read_progress().advanced(Max, Min, Value);
    show_read_stage(stage_text(Max, Min, Value));
}

void show_read_stage(const QString& text)
{
    if (auto* loading = find_form<frmNewGraphLoading>())
        loading->lblDownload_info->setText(text);
    emit vt9000_read_progress().stage_shown(text);
}

std::optional<Clock::Duration> remaining_time(int Max, int Min, int Value, Clock::Duration elapsed)
{
    // The pace of the bytes moved so far is the only measure: a guess per byte would say 12 s for a 2 s dump.
    const double to_come = std::max(static_cast<double>(Max) - Value, 0.0);
    const double done = static_cast<double>(Value) - Min;
    // Nothing moved or no time passed gives no pace to go by, and this also keeps the division
    // below from dividing by zero.
    if (done <= 0 || elapsed <= Clock::Duration::zero())
        return std::nullopt;
    // At 25 in a range of 0 to 100 after 3 s, 75 / 25 * 3 s leaves 9 s. A value beyond Max leaves
    // zero.
    return std::chrono::round<Clock::Duration>(to_come / done * elapsed);
}

} // namespace zento
