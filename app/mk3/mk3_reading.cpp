#include "app/mk3/mk3_reading.h"

#include "app/core/exchange_report.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/mk3/mk3_port.h"
#include "platform/clock.h"

namespace zento {
namespace {

constexpr int attempts = 3;
constexpr auto pause_between_attempts = 100ms;
constexpr auto port_settling_time = 2000ms;

ExchangeReport::Problem problem_of(const Mk3ReadFailure& failure)
{
    // A failed command carries the control's own text; a reply that the read refused says why in words.
    const bool by_code = failure.description() == Mk3_Error_Text(failure.number());
    return {by_code ? mk3_problem_text(failure.number()) : failure.description(), failure.number(),
            failure.description()};
}

Mk3Snapshot attempt_read(Mk3ReadMode mode, const Mk3ReadWatch& watch)
{
    forget_shown_data();
    watch.progress(0);
    open_mk3_port(port_settling_time);

    Mk3Snapshot tag = read_mk3_snapshot(mk3_control(), watch.progress);
    shown_download().legacy_tag.Current_Tag_Info.logger_type = tag.identity.logger_type;
    if (mode == Mk3ReadMode::Download)
        download_mk3_log(mk3_control(), Software_Settings.company_name, tag);
    if (!tag.download.readings.empty())
        shown_download().legacy_tag.Current_Tag_Info.sample_rate = tag.download.interval_days;

    watch.converting();
    Mk3Logger built = build_mk3_logger(tag, mode, configured_line_defaults());
    add_logger(std::move(built.logger), std::move(built.readings));
    return tag;
}

/// No box opens between the attempts, while the tag lies waiting on the reader: the caller tells all at the end.
std::optional<Mk3Snapshot> try_read(Mk3ReadMode mode, const Mk3ReadWatch& watch, ExchangeReport& report)
{
    try {
        return attempt_read(mode, watch);
    } catch (const Mk3ReadFailure& failure) {
        report.add(problem_of(failure));
    } catch (const Failure& failure) {
        report.add({failure.description(), failure.number(), failure.source()});
    }
    return std::nullopt;
}

} // namespace

CommandResult<Mk3Snapshot> read_mk3_tag(Mk3ReadMode mode, const Mk3ReadWatch& watch)
{
    ExchangeReport report;
    std::optional<Mk3Snapshot> tag = try_read(mode, watch, report);
    for (int attempt = 1; !tag && attempt < attempts; ++attempt) {
        the_clock().pause(pause_between_attempts);
        watch.retrying();
        tag = try_read(mode, watch, report);
    }
    close_mk3_port();
    if (!tag)
        return TAG_COMMAND_STATUS::failure(language_text("EXCHANGE_PROBLEMS", "READ_FAILED") + "\n\n" +
                                               report.summary(),
                                           report.empty() ? 0 : report.problems().back().code);
    return std::move(*tag);
}

} // namespace zento
