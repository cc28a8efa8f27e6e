/*
 * Turns the version numbers that Windows reports into a name by searching a table from the top.
 * The first row that fits wins, so a row for one build or minor number must stand above the row
 * that accepts any.
 */
#include "controls/wininfo/windows_version.h"

namespace zento::wininfo {
namespace {

constexpr int any = -1;
// On the Windows 95 line the high half repeats the version: build 0x040A08AE is cut to 0x08AE,
// which is 2222, and with minor 10 gives "Windows 98SE".
constexpr unsigned build_mask = 0xFFFF;

struct Version {
    int platform;
    int major;
    int minor;
    int build;
    const char* text;
};

/// The first row that fits holds.
constexpr Version versions[] = {
    {0, any, any, any, "Win32s"},
    {1, any, 0, 1111, "Windows 95 OSR2"},
    {1, any, 0, any, "Windows 95"},
    {1, any, 3, 1214, "Windows 95 OSR2.5"},
    {1, any, 3, any, "Windows 95 OSR2.1"},
    {1, any, 10, 2222, "Windows 98SE"},
    {1, any, 10, any, "Windows 98"},
    {1, any, 90, any, "Windows ME"},
    {2, 3, 1, any, "Windows NT 3.1"},
    {2, 3, 5, any, "Windows NT 3.5"},
    {2, 3, 51, any, "Windows NT 3.51"},
    {2, 3, any, any, "Windows NT 3"},
    {2, 4, any, any, "Windows NT 4"},
    {2, 5, 0, any, "Windows 2000"},
    {2, 5, 1, any, "Windows XP"},
    {2, 5, 2, any, "Windows Server 2003/ XP x64"},
    {2, 5, any, any, "Unknown"},
    {2, 6, 0, any, "Windows Vista/Server 2008"},
    {2, 6, 1, any, "Windows 7/Server 2008 R2"},
    {2, 6, 2, any, "Windows 8/Server 2012"},
    {2, 6, 3, any, "Windows 8/Server 2012 R2"},
    {2, 6, 4, any, "Windows 10"},
    {2, 6, any, any, "Unknown"},
    {2, 10, 0, any, "Windows 10"},
    {2, 10, any, any, "Unknown"},
    {2, any, any, any, "Windows NT"},
};

bool fits(int wanted, int actual)
{
    return wanted == any || wanted == actual;
}

} // namespace

QString windows_version_text(const VersionRecord& record)
{
    const int build = static_cast<int>(record.build & build_mask);
    for (const Version& version : versions) {
        // The platform must match exactly; the other three numbers may be left open by the row.
        if (version.platform == record.platform && fits(version.major, record.major) &&
            fits(version.minor, record.minor) && fits(version.build, build))
            return version.text;
    }
    // Reached by an unlisted platform, or by platform 1 with a minor number other than 0, 3, 10 or
    // 90.
    return {};
}

} // namespace zento::wininfo
