#pragma once

#include "app/loggers/device_collection.h"
#include "app/loggers/mk3_tag_logger.h"

#include <memory>

namespace zento {

struct LineDefaults;
struct Mk3Snapshot;

enum class Mk3ReadMode { Download, Issue };

struct Mk3Logger {
    std::unique_ptr<VT45xMk3TagClass> logger;
    DEVICE_READINGS readings; ///< Empty unless more than one reading was downloaded.
};

/// The logger object of a tag that has been read. For the issue window its `Sample_Rate` is in seconds, and the
/// readings of a logging tag are counted but not downloaded.
Mk3Logger build_mk3_logger(const Mk3Snapshot& tag, Mk3ReadMode mode, const LineDefaults& lines);

} // namespace zento
