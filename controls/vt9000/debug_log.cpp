/*
 * Appends time-stamped lines to a text file when a user setting switches the trace on. The
 * constructor decides once, and an empty path makes later writes return at once.
 */
#include "controls/vt9000/debug_log.h"

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/user_settings.h"

#include <QFile>

namespace zento::vt9000 {
namespace {

constexpr int rule_length = 65;

// A missing switch is stored as "0", and the path is recorded only if that succeeds. The value
// read earlier is still empty, so the trace stays off this time.
bool Read_Debug_Switch(const QString& debug_file)
{
    const QString section = "VT9000ActiveX";
    const QString value = user_setting(section, "DebugToFile");
    // The switch is written out so that it can be found.
    if (value.isEmpty() && set_user_setting(section, "DebugToFile", "0"))
        set_user_setting(section, "DebugPath", debug_file);
    return value == "1";
}

} // namespace

DebugLog::DebugLog()
{
    const QString path = program_folder() + "/VT9000_debug.txt";
    if (!Read_Debug_Switch(path))
        return;
    path_ = path;
    // The trace of an earlier control is deleted, so the file starts afresh.
    QFile::remove(path_);
    Write_Debug_Line("VT9000 control started");
}

void DebugLog::Write_Debug_Line(const QString& text) const
{
    if (path_.isEmpty())
        return;
    // One clock reading serves both date and time, so they agree across midnight.
    const DayNumber now = the_clock().now();
    const QString stamp = date_of(now).toString("ddd MMMM yyyy  ") + time_of(now).toString("HH:mm:ss");
    if (QFile file(path_); file.open(QIODevice::Append | QIODevice::Text))
        file.write((stamp + "   ***   " + text.trimmed() + '\n').toUtf8());
}

void DebugLog::write_rule() const
{
    Write_Debug_Line(QString(rule_length, '*'));
}

void DebugLog::write_fields(const QString& prefix, std::initializer_list<std::pair<const char*, QVariant>> fields) const
{
    for (const auto& [label, value] : fields)
        Write_Debug_Line(prefix + label + value.toString());
}

} // namespace zento::vt9000
