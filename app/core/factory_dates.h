#pragma once

#include "platform/dates.h"

#include <QString>

namespace zento {

/// A date of manufacture or calibration, which a logger may lack.
QString factory_date_text(DayNumber date);

} // namespace zento
