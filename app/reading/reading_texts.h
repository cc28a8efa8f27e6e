#pragma once

/// The string-table texts that reading shows and that issuing shows alike, for resource_text().
namespace zento::reading_text {

enum Id {
    // The reader's port
    port_open = 395,

    // Calibration and battery
    calibration_overdue = 571,
    days_stop = 639,
    battery_age_is = 1032,
    years_old = 1033,
};

} // namespace zento::reading_text
