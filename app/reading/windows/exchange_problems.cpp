/*
 * Shows a report's summary in an error box, unless the report is empty.
 */
#include "app/reading/windows/exchange_problems.h"

#include "app/core/exchange_report.h"
#include "app/core/messages.h"

namespace zento {

void tell_exchange_problems(const ExchangeReport& report)
{
    if (!report.empty())
        show_error(report.summary());
}

} // namespace zento
