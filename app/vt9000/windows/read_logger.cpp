#include "app/vt9000/windows/read_logger.h"

#include "app/core/device_busy.h"
#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/horizontal_lines.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/logger_records.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_progress.h"

#include <QScopeGuard>

namespace zento {
namespace {

void log_outcome(const QString& outcome, const Vt9000Records& records)
{
    Append_Log_Line(outcome + ". Device = " + records.identity + ". Version = " + records.version);
}

DeviceStatus dump_log(Vt9000Records& records)
{
    const LogDumpTiming timing;
    return ctlVT90001().Command_DUMPDATA_MK2(records.serial, records.logs, records.dump);
}

DeviceStatus read_records(Vt9000Records& records, Vt9000ReadMode mode)
{
    const auto progress = [](int percent) { Show_VT9000_Progress(100, 0, percent); };
    progress(0);
    DeviceStatus status = read_configuration(ctlVT90001(), records, progress);
    log_outcome(status ? "Read all VT9000 Configuration OK" : "failed to read all VT9000 Configuration", records);
    if (mode == Vt9000ReadMode::Configuration)
        return status;

    if (status)
        status = dump_log(records);
    log_outcome(status ? "Dumped VT9000 Log sucessfully" : "Failed to download VT9000 Log", records);
    if (records.parameters.FIFO_MEMORY && records.state.Readings > records.parameters.LOG_SIZE_IN_READINGS)
        Append_Log_Line("FIFO: Memory Wrap occured");
    return status;
}

DeviceStatus read_into_collection(const QString& serial, Vt9000ReadMode mode)
{
    const DeviceBusy busy;
    const WaitCursor hourglass;
    Vt9000Records records{.serial = serial};
    DeviceStatus status = read_records(records, mode);
    show_read_stage(language_text("USB_MAP_FORM", "DOWNLOAD_PROCESSING"));
    if (!status)
        return status;

    auto logger = std::make_unique<VT9000_Class>(make_logger(records, the_clock().now()));
    logger->HorzLine_Info = default_horizontal_lines(*logger, configured_line_defaults());
    DEVICE_READINGS readings = make_readings(records, *logger);
    add_logger(std::move(logger), std::move(readings));
    return DeviceStatus::success();
}

void warn_of_overdue_calibration(DayNumber calibrated)
{
    const int months = Software_Settings.cal_interval_months;
    if (calibration_state(calibrated, months, the_clock().now()) != CalibrationState::Overdue)
        return;
    const auto text = [](const char* key) { return language_text("CALIBRATION_WARNINGS", key); };
    show_information(text("OVERDUE") + "\n\n" + text("DATEOFCAL") + ' ' + Format_Local_Date(calibrated, false) + ' ' +
                     text("BECAMEDUE") + ' ' + Format_Local_Date(calibration_due_date(calibrated, months), false));
}

} // namespace

DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode)
{
    ExchangeReport unused;
    return Read_VT9000_Logger(serial, mode, unused);
}

DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode, ExchangeReport& report)
{
    const QMetaObject::Connection noting =
        QObject::connect(&ctlVT90001(), &vt9000::ctlVT9000::ReplyRejected,
                         [&](vt9000::FT_ERRORS code) { report.add(vt9000_problem(DeviceStatus::fault(code))); });
    const auto stop_noting = qScopeGuard([&] { QObject::disconnect(noting); });

    forget_shown_data();
    // A read from the explorer keeps its list from being used meanwhile; without it, the link is set up here.
    if (auto* explorer = find_form<frmUSB_MAP>())
        explorer->setEnabled(false);
    else
        set_up_link(ctlVT90001());

    DeviceStatus status = DeviceStatus::fault(vt9000::FT_OTHER_ERROR);
    run_guarded([&] { status = read_into_collection(serial, mode); });
    if (!status)
        report.add(vt9000_problem(status));
    if (status)
        warn_of_overdue_calibration(shown_logger()->Date_Of_Calibration);
    return status;
}

DeviceStatus download_configured_logger(const QString& serial, ExchangeReport& report)
{
    const QMetaObject::Connection noting =
        QObject::connect(&ctlVT90001(), &vt9000::ctlVT9000::ReplyRejected,
                         [&](vt9000::FT_ERRORS code) { report.add(vt9000_problem(DeviceStatus::fault(code))); });
    const auto stop_noting = qScopeGuard([&] { QObject::disconnect(noting); });

    DeviceStatus status = DeviceStatus::fault(vt9000::FT_OTHER_ERROR);
    for (int attempt = 0; attempt < 2 && !status; ++attempt) {
        forget_shown_data();
        run_guarded([&] { status = read_into_collection(serial, Vt9000ReadMode::Download); });
        if (!status)
            report.add(vt9000_problem(status));
    }
    unload_form("frmNewGraphLoading");
    return status;
}

} // namespace zento
