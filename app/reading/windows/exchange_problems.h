#pragma once

namespace zento {

class ExchangeReport;

/// Tells, in one box, what went wrong unexpectedly while a logger was being talked to; nothing when all went as
/// expected. Called once the exchange is over, when no logger waits on the line any more.
void tell_exchange_problems(const ExchangeReport& report);

} // namespace zento
