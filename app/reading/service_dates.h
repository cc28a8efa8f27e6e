#pragma once

#include <QDate>

#include <optional>

// When a logger is due for calibration, and when it is worn out.

namespace zento {

struct Logger;
struct VT45xMk3TagClass;

/// From this many days before the date on, the user is reminded of a calibration.
inline constexpr int calibration_notice_days = 30;

/// Counted from today, under the configured interval; nothing when that is 0.
std::optional<int> days_until_calibration(QDate calibrated);
std::optional<int> days_until_calibration(const Logger& logger);

struct OperationalLife {
    QDate start;
    QDate expiry;
    int months_remaining = 0;
};

/// It begins with the first use, or after three years on the shelf.
OperationalLife operational_life(const VT45xMk3TagClass& tag, QDate today);

bool has_been_used(const VT45xMk3TagClass& tag);

/// The text for a tag whose clock has restarted.
QString clock_fault_text();

/// The years, to one decimal, that a used tag's battery has served beyond its life of `battery_months`, which its model
/// fixes; nothing while it has not.
std::optional<double> worn_battery_years(const VT45xMk3TagClass& tag, int battery_months);

} // namespace zento
