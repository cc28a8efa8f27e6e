#include "app/mk3/windows/mk3_read.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/mk3_reading.h"
#include "app/mk3/mk3_rules.h"
#include "app/mk3/windows/life_window.h"
#include "app/reading/service_dates.h"
#include "app/reading/windows/read_window.h"
#include "app/reading/windows/service_warnings.h"
#include "controls/mk3_tag/mk3_tag.h"

#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>

namespace zento {
namespace {

constexpr int logger_error_text = 224;
/// A clock that has run for less has restarted.
constexpr int sound_clock_seconds = 180;

void show_percent(int percent)
{
    if (auto* window = find_form<frmRead_Tag>()) {
        window->prgRead_Progress->setRange(0, 100);
        window->prgRead_Progress->setValue(percent);
    }
}

void warn_of_ailments(const mk3::TAG_SYSTEM& system, const VT45xMk3TagClass& tag)
{
    if (system.RTC_secs < sound_clock_seconds)
        show_warning(clock_fault_text(), resource_text(logger_error_text));
    frmVT451T_Life(tag, true).show_modal();
    warn_of_calibration(tag);
    warn_of_battery_age(tag, battery_months(tag.logger_type));
}

} // namespace

CommandResult<Mk3Snapshot> Read_Mk3_Tag(Mk3ReadMode mode)
{
    const QPointer<frmRead_Tag> window = find_form<frmRead_Tag>();
    QMetaObject::Connection download_progress;
    const auto forget_progress = qScopeGuard([&] { QObject::disconnect(download_progress); });
    if (window) {
        window->setWindowTitle(language_text("READ_TAG", "READING"));
        download_progress =
            QObject::connect(&mk3_control(), &mk3::VT45xMk3Tag::UpgradeProgressBar, window,
                             [window](float, float, float, int total, int current, double, double remaining) {
                                 window->show_download_progress(current, total, remaining);
                             });
    }

    const Mk3ReadWatch watch{
        .progress = show_percent,
        .retrying =
            [window] {
                if (window)
                    window->setWindowTitle("+" + window->windowTitle());
            },
        .converting =
            [] {
                if (auto* shown = find_form<frmRead_Tag>())
                    shown->finish_progress();
            },
    };
    CommandResult<Mk3Snapshot> tag = read_mk3_tag(mode, watch);
    if (!tag)
        return tag;
    if (!tag->download.reader_log_updated)
        show_warning(language_text("EXCHANGE_PROBLEMS", "READER_LOG_NOT_UPDATED"));
    warn_of_ailments(tag->system, *shown_logger_as<VT45xMk3TagClass>());
    return tag;
}

} // namespace zento
