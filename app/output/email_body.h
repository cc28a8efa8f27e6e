#pragma once

#include <QString>

namespace zento {

struct Logger;
struct TAG_INFO;

/// The text that goes with a mailed graph: what was logged, and when.
QString Build_Email_Body(const Logger& logger, bool checksum_failed);
QString Build_Email_Body(const TAG_INFO& tag);

} // namespace zento
