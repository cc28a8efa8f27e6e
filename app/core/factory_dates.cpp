/*
 * Formats a day number as a local date, taking 0 as a missing date that reads "not applicable".
 */
#include "app/core/factory_dates.h"

#include "app/core/common_texts.h"
#include "app/core/local_dates.h"
#include "app/core/texts.h"

namespace zento {

QString factory_date_text(DayNumber date)
{
    return date == 0 ? resource_text(common_text::not_applicable) : Format_Local_Date(date, false);
}

} // namespace zento
