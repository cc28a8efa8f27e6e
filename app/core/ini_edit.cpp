/*
 * Reads INI values with blanks treated as absent, and runs a change as one load, edit, compare and
 * save, where a Failure from any step ends as a log line and false.
 */
#include "app/core/ini_edit.h"

#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "platform/failure.h"

#include <QFileInfo>

namespace zento {

std::optional<QString> present_value(const IniFile& ini, const QString& section, const QString& key)
{
    const QString value = ini.value(section, key).value_or(QString());
    if (value.isEmpty() || value == missing_value)
        return std::nullopt;
    return value;
}

bool edit_ini_file(const QString& file, const std::function<void(IniFile&)>& edit)
{
    try {
        IniFile ini = IniFile::load(file);
        const QString before = ini.text();
        edit(ini);
        // An edit that leaves the text as it was writes nothing and makes no folder.
        if (ini.text() != before) {
            make_folder(QFileInfo(file).path());
            ini.save(file);
        }
        return true;
    } catch (const Failure& failure) {
        Append_Log_Line("Could not update " + file + ": " + failure.text());
        return false;
    }
}

} // namespace zento
