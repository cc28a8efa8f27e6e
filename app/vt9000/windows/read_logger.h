#pragma once

#include "app/core/exchange_report.h"
#include "app/vt9000/vt9000_reading.h"
#include "platform/device_status.h"

#include <QString>

namespace zento {

class frmUSB_MAP;

/// Reads a logger as read_vt9000_logger_silently() does into `Device_Collection` and, for a download,
/// `Device_Readings`, and tells in boxes a failure of the link and a calibration that is overdue. After a failure both
/// are empty. Without the explorer the link is set up first.
DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode);

/// The same, noting in `report` each damaged reply and how the read ended, for the caller to tell once it is over.
/// A read from `explorer` leaves it disabled, and the loading window loaded: the caller hands them on to the window
/// that it opens, or calls `frmUSB_MAP::resume`.
DeviceStatus Read_VT9000_Logger(const QString& serial, Vt9000ReadMode mode, ExchangeReport& report,
                                frmUSB_MAP* explorer = nullptr);

/// Downloads a logger from its configuration window, where the explorer is closed, into `Device_Collection` and
/// `Device_Readings`, trying twice as the explorer's download does, and noting problems in `report`. The loading
/// window is closed again afterwards.
DeviceStatus download_configured_logger(const QString& serial, ExchangeReport& report);

} // namespace zento
