#include "app/core/ini_values.h"

#include "app/core/ini_edit.h"
#include "app/core/log.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/numbers.h"

#include <QFileInfo>

#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace zento {

QString Main_Ini_File()
{
    return config_folder() + "/Zento.ini";
}

namespace {

/// A window reads several values of one file, so the file read last is parsed again only when its stamp has
/// changed. A link is read afresh each time, as its stamp does not follow what it points at.
IniFile parsed(const QString& file, const QFileInfo& info)
{
    static std::mutex mutex;
    static std::optional<std::pair<QString, FileStamp>> cached_stamp;
    static IniFile cached;

    const std::optional<FileStamp> stamp = info.isSymLink() ? std::nullopt : file_stamp(file);
    if (!stamp)
        return IniFile::load(file);
    const std::scoped_lock lock(mutex);
    if (cached_stamp != std::pair(file, *stamp)) {
        cached = IniFile::load(file);
        cached_stamp.emplace(file, *stamp);
    }
    return cached;
}

} // namespace

QString Read_Ini_String(const QString& file, const QString& section, const QString& key, int maximum_length)
{
    const QFileInfo info(file);
    if (!info.isFile()) {
        Append_Log_Line("file missing, file = " + file);
        return missing_value;
    }
    try {
        const std::optional<QString> value = present_value(parsed(file, info), section, key);
        return value ? value->left(maximum_length - 1) : missing_value;
    } catch (const Failure& failure) {
        Append_Log_Line("Could not read " + file + ": " + failure.text());
        return missing_value;
    }
}

bool Write_Ini_String(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return edit_ini_file(file, [&](IniFile& ini) { ini.set_value(section, key, value); });
}

int Read_Ini_Number(const QString& file, const QString& section, const QString& key)
{
    return round_to_int(std::floor(std::abs(leading_number(Read_Ini_String(file, section, key)))));
}

std::optional<double> stored_number(const QString& text)
{
    return parse_number(text);
}

} // namespace zento
