#include "app/mk3/windows/mk3_read.h"

#include "app/core/exchange_report.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/mk3_rules.h"
#include "app/mk3/windows/life_window.h"
#include "app/reading/service_dates.h"
#include "app/reading/windows/read_window.h"
#include "app/reading/windows/service_warnings.h"
#include "platform/clock.h"

namespace zento {
namespace {

constexpr int logger_error_text = 224;
constexpr int attempts = 3;
constexpr auto pause_between_attempts = 100ms;
constexpr auto port_settling_time = 2000ms;
/// A clock that has run for less has restarted.
constexpr int sound_clock_seconds = 180;

void show_percent(int percent)
{
    Step_Mk3_Progress(100, 0, percent);
}

ExchangeReport::Problem problem_of(const Mk3ReadFailure& failure)
{
    // A failed command carries the control's own text; a reply that the read refused says why in words.
    const bool by_code = failure.description() == Mk3_Error_Text(failure.number());
    return {by_code ? mk3_problem_text(failure.number()) : failure.description(), failure.number(),
            failure.description()};
}

Mk3Snapshot attempt_read(Mk3ReadMode mode)
{
    forget_shown_data();
    show_percent(0);
    open_mk3_port(port_settling_time);

    Mk3Snapshot tag = read_mk3_snapshot(mk3_control(), show_percent);
    shown_download().legacy_tag.Current_Tag_Info.logger_type = tag.identity.logger_type;
    if (mode == Mk3ReadMode::Download)
        download_mk3_log(mk3_control(), Software_Settings.company_name, tag);
    if (!tag.download.readings.empty())
        shown_download().legacy_tag.Current_Tag_Info.sample_rate = tag.download.interval_days;

    if (auto* window = find_form<frmRead_Tag>())
        window->finish_progress();
    Mk3Logger built = build_mk3_logger(tag, mode, configured_line_defaults());
    add_logger(std::move(built.logger), std::move(built.readings));
    return tag;
}

/// No box opens between the attempts, while the tag lies waiting on the reader: the caller tells all at the end.
std::optional<Mk3Snapshot> try_read(Mk3ReadMode mode, ExchangeReport& report)
{
    try {
        return attempt_read(mode);
    } catch (const Mk3ReadFailure& failure) {
        report.add(problem_of(failure));
    } catch (const Failure& failure) {
        report.add({failure.description(), failure.number(), failure.source()});
    }
    return std::nullopt;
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
    auto* window = find_form<frmRead_Tag>();
    if (window)
        window->setWindowTitle(language_text("READ_TAG", "READING"));

    ExchangeReport report;
    std::optional<Mk3Snapshot> tag = try_read(mode, report);
    for (int attempt = 1; !tag && attempt < attempts; ++attempt) {
        the_clock().pause(pause_between_attempts);
        if (window)
            window->setWindowTitle("+" + window->windowTitle());
        tag = try_read(mode, report);
    }
    close_mk3_port();
    if (!tag)
        return TAG_COMMAND_STATUS::failure(language_text("EXCHANGE_PROBLEMS", "READ_FAILED") + "\n\n" +
                                               report.summary(),
                                           report.empty() ? 0 : report.problems().back().code);
    if (!tag->download.reader_log_updated)
        show_warning(language_text("EXCHANGE_PROBLEMS", "READER_LOG_NOT_UPDATED"));
    warn_of_ailments(tag->system, *shown_logger_as<VT45xMk3TagClass>());
    return std::move(*tag);
}

} // namespace zento
