#pragma once

#include "app/loggers/logger.h"
#include "app/store/store_outcome.h"

namespace zento {

/// Rewrites the graph title and the comments of a stored download in its file, by way of a tested copy, as a save
/// does. A file that fails its checks is moved to `Bad Files`. Shows nothing.
StoreOutcome Save_Comments_Only(const QString& path, Logger& logger, const QString& graph_title);

/// The same for its horizontal lines.
StoreOutcome Save_Horizontal_Lines_Only(const QString& path, Logger& logger);

} // namespace zento
