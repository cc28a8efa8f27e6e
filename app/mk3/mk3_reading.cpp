/*
 * Finds a Mk3 tag on the reader and reads it into a download, trying again when the exchange
 * fails. Each attempt opens the port, takes a snapshot, adds the log when the mode is Download and
 * builds the logger object from the result. Failures of the attempts gather in one report, which
 * becomes the error text only if no attempt succeeds. The control's port stays open between
 * attempts and is closed once after the last.
 */
#include "app/mk3/mk3_reading.h"

#include "app/core/exchange_report.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/legacy_tag.h"
#include "app/mk3/mk3_port.h"
#include "controls/mk3_tag/codes.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"

#include <QScopeGuard>

namespace zento {
namespace {

// Counts the first try as well, so at most two retries follow it.
constexpr int attempts = 3;
constexpr auto pause_between_attempts = 100ms;
constexpr auto port_settling_time = 2000ms;
constexpr int mk3_probes = 2;

ExchangeReport::Problem problem_of(const Mk3ReadFailure& failure)
{
    return {failure.description(), failure.number(), failure.reason()};
}

// Does one whole read from the start. Nothing is kept from an earlier attempt, so a download never
// mixes the data of two attempts. Any failure leaves by exception, with the port still open.
FamilyDownload attempt_read(Mk3ReadMode mode, const ReadWatch& watch)
{
    watch.progress(0);
    // Read for an issue, the window keeps saying that the tag stays on the reader until it has been programmed.
    if (mode == Mk3ReadMode::Download)
        watch.step(language_text("READ_TAG", "READING_SETTINGS"));
    open_mk3_port(port_settling_time);

    Mk3Snapshot tag = read_mk3_snapshot(mk3_control(), watch.progress);
    if (mode == Mk3ReadMode::Download) {
        watch.step(language_text("READ_TAG", "DOWNLOADING"));
        download_mk3_log(mk3_control(), Software_Settings.company_name, tag);
    }

    watch.converting();
    Mk3Logger built = build_mk3_logger(tag, mode, configured_line_defaults());
    FamilyDownload download;
    download.logger = std::move(built.logger);
    download.readings = std::move(built.readings);
    // Taken from the snapshot, so a log with one reading counts 1 although the converted readings
    // are empty. It must come before the snapshot is moved into the details below.
    download.reading_count = tag.download.readings.size();
    download.details = std::make_shared<const Mk3Read>(std::move(tag));
    return download;
}

/// No box opens between the attempts, while the tag lies waiting on the reader: the caller tells all at the end.
std::optional<FamilyDownload> try_read(Mk3ReadMode mode, const ReadWatch& watch, ExchangeReport& report)
{
    // Mk3ReadFailure is itself a Failure, so its handler has to come first. In the other order the
    // control's own reason would be lost from the report.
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

void Mk3Read::keep_on_show(ShownDownload& shown) const
{
    TAG_INFO& record = shown.legacy_tag().Current_Tag_Info;
    record.logger_type = tag.identity.logger_type;
    // The interval is in days. Without downloaded readings it would be 0, so the record keeps the
    // rate it had.
    if (!tag.download.readings.empty())
        record.sample_rate = tag.download.interval_days;
}

// Gives up before touching the port when the reader is not an inductive one. Otherwise it returns
// at the first probe that succeeds, and after two failures it returns the status of the second.
TAG_COMMAND_STATUS find_mk3_tag()
{
    const int reader = Software_Settings.reader_type;
    if (reader_kind_of(reader) != ReaderKind::InductiveReader)
        return TAG_COMMAND_STATUS::failure(language_text("READ_TAG", "OLDER_TAG_NOT_SUPPORTED"));
    TAG_COMMAND_STATUS found;
    for (int probe = 0; probe < mk3_probes; ++probe) {
        found = Open_Mk3_Port_And_Identify();
        if (found)
            return found;
    }
    // The status carries the text that Mk3_Error_Text gave for the code, so the comparison holds
    // in whichever language is in use. Only the wording changes and the code stays.
    if (found.error_text == Mk3_Error_Text(mk3::NO_REPLY))
        found.error_text = language_text("READ_TAG", "NO_TAG");
    return found;
}

CommandResult<FamilyDownload> read_mk3_tag_silently(Mk3ReadMode mode, const ReadWatch& watch)
{
    // The control outlives this call, but the handler holds a reference to the caller's watch. The
    // guard below therefore disconnects it on every way out, exceptions included.
    const QMetaObject::Connection download_progress =
        QObject::connect(&mk3_control(), &mk3::VT45xMk3Tag::UpgradeProgressBar,
                         [&watch](float, float, float, int total, int current, double, double remaining) {
                             watch.download_progress(current, total, remaining);
                         });
    const auto forget_progress = qScopeGuard([&] { QObject::disconnect(download_progress); });
    watch.reading();

    ExchangeReport report;
    std::optional<FamilyDownload> tag = try_read(mode, watch, report);
    // The count starts at 1 because one try is already done: attempts 1 and 2 make three in all.
    for (int attempt = 1; !tag && attempt < attempts; ++attempt) {
        the_clock().pause(pause_between_attempts);
        watch.retrying();
        tag = try_read(mode, watch, report);
    }
    // Closes the port after success and failure alike, before the result is handed over. The
    // session then only has to reopen the reader's link.
    close_mk3_port();
    // The text covers every attempt, but the status has room for one code and takes that of the
    // last problem.
    if (!tag)
        return TAG_COMMAND_STATUS::failure(language_text("EXCHANGE_PROBLEMS", "READ_FAILED") + "\n\n" +
                                               report.summary(),
                                           report.empty() ? 0 : report.problems().back().code);
    return std::move(*tag);
}

} // namespace zento
