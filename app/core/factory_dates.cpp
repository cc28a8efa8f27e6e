#include "app/core/factory_dates.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"

namespace zento {

QString factory_date_text(DayNumber date)
{
    constexpr int not_available_text = 353;
    return date == 0 ? resource_text(not_available_text) : Format_Local_Date(date, false);
}

} // namespace zento
