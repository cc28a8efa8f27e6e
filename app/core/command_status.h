#pragma once

#include <QString>

namespace zento {

/// The serial tag command in progress. Whoever fails leaves the reason in `error_text`; the window shows it once.
struct TAG_COMMAND_STATUS {
    bool done = true;
    bool timed_out = false;
    bool abort = false;
    QString error_text;
};

inline TAG_COMMAND_STATUS Tag_Command_Status;

} // namespace zento
