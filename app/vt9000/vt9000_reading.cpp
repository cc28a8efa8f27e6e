/*
 * Carries out one complete read of a logger: configuration, then the log if the mode asks for it,
 * then conversion into the logger object and its readings. The raw records live only for the
 * duration of the call, and nothing is converted unless the exchange succeeded. Replies rejected
 * on the way are collected in the caller's report through a signal connection. The calibration
 * warning at the end works from the settings and the clock, without touching a logger.
 */
#include "app/vt9000/vt9000_reading.h"

#include "app/core/device_busy.h"
#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/logger_records.h"
#include "app/vt9000/logger_status.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/clock.h"

#include <QScopeGuard>

namespace zento {
namespace {

void log_outcome(const QString& outcome, const Vt9000Records& records)
{
    Append_Log_Line(outcome + ". Device = " + records.identity + ". Version = " + records.version);
}

DeviceStatus dump_log(vt9000::ctlVT9000& control, Vt9000Records& records, const ReadWatch& watch)
{
    watch.downloading(true);
    // The guard reports the end of the download even when the command raises an exception.
    const auto dumped = qScopeGuard([&] { watch.downloading(false); });
    return control.Command_DUMPDATA_MK2(records.serial, records.logs, records.dump);
}

DeviceStatus read_records(vt9000::ctlVT9000& control, Vt9000Records& records, Vt9000ReadMode mode,
                          const ReadWatch& watch)
{
    watch.progress(0);
    DeviceStatus status = read_configuration(control, records, watch.progress);
    log_outcome(status ? "Read all VT9000 Configuration OK" : "failed to read all VT9000 Configuration", records);
    if (mode == Vt9000ReadMode::Configuration)
        return status;

    // After a failed configuration the log is not requested, and the first failure is the status
    // that reaches the caller.
    if (status)
        status = dump_log(control, records, watch);
    log_outcome(status ? "Dumped VT9000 Log sucessfully" : "Failed to download VT9000 Log", records);
    if (records.parameters.FIFO_MEMORY && records.state.Readings > records.parameters.LOG_SIZE_IN_READINGS)
        Append_Log_Line("FIFO: Memory Wrap occured");
    return status;
}

} // namespace

CommandResult<FamilyDownload> read_vt9000_logger_silently(vt9000::ctlVT9000& control, const QString& serial,
                                                          Vt9000ReadMode mode, const ReadWatch& watch,
                                                          ExchangeReport& report)
{
    // The lambda holds a reference to the caller's report, while the control outlives this call.
    // The guard below must therefore cut the connection on each way out, or a later rejected reply
    // would write to a report that may be gone.
    const QMetaObject::Connection noting =
        QObject::connect(&control, &vt9000::ctlVT9000::ReplyRejected,
                         [&](vt9000::FT_ERRORS code) { report.add(vt9000_problem(DeviceStatus::fault(code))); });
    const auto stop_noting = qScopeGuard([&] { QObject::disconnect(noting); });

    // Held until the function returns, so it covers the conversion as well as the exchange.
    const DeviceBusy busy;
    Vt9000Records records{.serial = serial};
    const DeviceStatus status = read_records(control, records, mode, watch);
    watch.converting();
    if (!status)
        return status;

    // The logger comes first because its lines and readings are both derived from it. It is moved
    // into the download last, as the pointer is empty from then on.
    auto logger = std::make_unique<VT9000_Class>(make_logger(records, the_clock().now()));
    logger->HorzLine_Info = default_horizontal_lines(*logger, configured_line_defaults());
    FamilyDownload download{.readings = make_readings(records, *logger)};
    download.reading_count = download.readings.reading_dates.size();
    download.logger = std::move(logger);
    return download;
}

std::optional<QString> overdue_calibration_text(DayNumber calibrated)
{
    const int months = Software_Settings.cal_interval_months;
    // A calibration that is merely due soon gives no text, nor does an interval of 0. The same
    // interval serves the due date in the text, so the two agree.
    if (calibration_state(calibrated, months, the_clock().now()) != CalibrationState::Overdue)
        return std::nullopt;
    const auto text = [](const char* key) { return language_text("CALIBRATION_WARNINGS", key); };
    return text("OVERDUE") + "\n\n" + text("DATEOFCAL") + ' ' + Format_Local_Date(calibrated, false) + ' ' +
           text("BECAMEDUE") + ' ' + Format_Local_Date(calibration_due_date(calibrated, months), false);
}

} // namespace zento
