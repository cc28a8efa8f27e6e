#pragma once

#include "platform/device_status.h"

#include <gmock/gmock.h>

namespace zento {

inline std::string described(const DeviceStatus& status)
{
    if (status.ok())
        return "success";
    return "code " + std::to_string(status.code) + (status.reason.isEmpty() ? "" : ", " + status.reason.toStdString()) +
           (status.error_text.isEmpty() ? "" : ", \"" + status.error_text.toStdString() + '"');
}

inline void PrintTo(const DeviceStatus& status, std::ostream* out)
{
    *out << described(status);
}

namespace test {

/// The command succeeded. A failure is printed with its code, its reason and its words.
MATCHER(Succeeds, "succeeds")
{
    return arg.ok();
}

/// The command failed with the driver's code `code`.
MATCHER_P(FailsWith, code, "fails with code " + testing::PrintToString(static_cast<int>(code)))
{
    return !arg.ok() && arg.code == static_cast<int>(code);
}

} // namespace test
} // namespace zento
