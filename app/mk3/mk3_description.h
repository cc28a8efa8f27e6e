#pragma once

#include "app/issuing/mission.h"
#include "app/loggers/mk3_tag_logger.h"

namespace zento {

/// What the issue window shows of a Mk3 tag that was read for it.
LoggerOnReader describe_mk3_tag(const VT45xMk3TagClass& tag);

/// The place of the date of first use in its `factory_information`.
inline constexpr int first_use_entry = 3;

} // namespace zento
