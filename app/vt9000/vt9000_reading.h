#pragma once

#include "app/core/command_status.h"
#include "app/core/exchange_report.h"
#include "app/loggers/logger_family.h"

#include <QString>

#include <optional>

namespace zento {

namespace vt9000 {
class ctlVT9000;
}

enum class Vt9000ReadMode { Configuration, Download };

/// Reads a logger with `control` into a download, noting in `report` each damaged reply and how the read ended, for
/// the caller to tell once it is over. `watch` follows the read; its `converting` is called once the logger has told
/// all, whether or not that succeeded. A failure of the link itself is raised as the driver raises it. No box opens:
/// Read_VT9000_Logger() tells what it brought.
CommandResult<FamilyDownload> read_vt9000_logger_silently(vt9000::ctlVT9000& control, const QString& serial,
                                                          Vt9000ReadMode mode, const ReadWatch& watch,
                                                          ExchangeReport& report);

/// What to tell of a logger whose calibration of `calibrated` is overdue under the settings; nothing if it is not.
std::optional<QString> overdue_calibration_text(DayNumber calibrated);

} // namespace zento
