#pragma once

#include <QString>

namespace zento::wininfo {

/// The numbers by which Windows reports its version.
struct VersionRecord {
    int platform = 0; ///< 0 Win32s, 1 the Windows 95 line, 2 the NT line
    int major = 0;
    int minor = 0;
    unsigned build = 0; ///< Only the low 16 bits count.
};

/// Such as "Windows XP"; empty when the numbers name no version.
QString windows_version_text(const VersionRecord& record);

} // namespace zento::wininfo
