#pragma once

#include "app/loggers/legacy_tag.h"

#include <span>

namespace zento {

/// The export of a legacy tag: its settings, then one line for each reading. Lines end in CR LF.
QString tag_csv_text(const TAG_INFO& tag, std::span<const TAG_READING> readings);

} // namespace zento
