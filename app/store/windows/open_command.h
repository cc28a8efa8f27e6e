#pragma once

#include <QString>

namespace zento {

/// Opens one stored download as the user asked for it: one that failed its checks only once the user accepts that,
/// and with a word on whatever else went wrong. False when nothing was opened; the caller says so.
[[nodiscard]] bool Open_Tag_File(const QString& path, int record_number);

} // namespace zento
