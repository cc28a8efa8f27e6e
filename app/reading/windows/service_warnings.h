#pragma once

namespace zento {

struct Logger;
struct VT45xMk3TagClass;

// Each shows a box when there is something to say.
void warn_of_calibration(const Logger& logger);
void warn_of_battery_age(const VT45xMk3TagClass& tag, int battery_months);

} // namespace zento
