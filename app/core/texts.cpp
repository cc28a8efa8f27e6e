/*
 * Looks up the program's texts in two places: string tables compiled into the program, reached by
 * number, and language files in the Lang folder, reached by section and key. Both follow
 * `Software_Settings.language_offset` at each call, so a change of language takes effect at the
 * next look-up. `install_language_files` fills the folder that the second kind reads. A look-up
 * that finds nothing tells the missing-text handler and still returns something to show.
 */
#include "app/core/texts.h"

#include "app/core/ini_edit.h"
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <utility>

namespace zento {
namespace {

MissingTextHandler missing_text_handler;

// An offset that matches no entry falls back to the first one, English.
const Language& language_in_force()
{
    const auto found = std::ranges::find(languages, Software_Settings.language_offset, &Language::offset);
    return found != languages.end() ? *found : languages.front();
}

// German gives "Zento_ger_4_0_4.ini". The shipped file and its installed copy share this name and
// differ only in folder.
QString file_name(const Language& language)
{
    return QString("Zento_%1_4_0_4.ini").arg(language.code);
}

QString installed_path(const Language& language)
{
    return program_folder() + "/Lang/" + file_name(language);
}

// Each table is loaded at its first use and then kept. References into a `std::map` stay valid
// when other languages are added.
const IniFile& string_table(const Language& language)
{
    static std::map<LanguageOffset, IniFile> tables;
    const auto [entry, is_new] = tables.try_emplace(language.offset);
    if (is_new)
        entry->second = IniFile::load(QString(":/strings/%1.ini").arg(language.code));
    return entry->second;
}

/// A window looks up dozens of texts, so the file is parsed again only when it has changed. Null when unreadable.
/// One look at the file's stamp for each look-up: it is replaced or edited while the program runs. A link's stamp
/// does not follow what it points at, so a linked file is read each time.
const IniFile* language_file(const QString& path)
{
    using Stamp = std::pair<QString, FileStamp>;
    // The path is part of the stamp, so a change of language misses the cache as well. The pointer
    // returned refers to `cached`, whose content the next call may replace: use it at once.
    static Stamp cached_stamp;
    static IniFile cached;
    static bool cached_is_link = false;

    const std::optional<FileStamp> file = file_stamp(path);
    if (!file)
        return nullptr;
    const Stamp stamp{path, *file};
    try {
        if (stamp != cached_stamp || cached_is_link) {
            const QFileInfo info(path);
            if (!info.isFile())
                return nullptr;
            // The stamp follows the load. When the load throws, the old content and its old stamp
            // still belong together, and the next look-up tries again.
            cached = IniFile::load(path);
            cached_stamp = stamp;
            cached_is_link = info.isSymLink();
        }
        return &cached;
    } catch (const Failure&) {
        return nullptr;
    }
}

void report_missing(const QString& name)
{
    if (missing_text_handler)
        missing_text_handler(name);
}

// Compares which keys exist, not what they say, so a text edited in the installed file does not
// count as out of date. The versions must be equal too.
bool has_every_text(const IniFile& installed, const IniFile& shipped)
{
    for (const QString& section : shipped.sections()) {
        for (const QString& key : shipped.keys(section)) {
            if (!installed.value(section, key))
                return false;
        }
    }
    return installed.value("LANG", "VERSION") == shipped.value("LANG", "VERSION");
}

bool install(const Language& language)
{
    const QString source = installed_data_folder() + "/lang/" + file_name(language);
    const QString target = installed_path(language);
    // With nothing to copy from, a copy that is already in place counts as success.
    if (!QFileInfo::exists(source))
        return QFileInfo::exists(target);

    // Taken before `edit_ini_file` gets to work on the target.
    const bool older = QFileInfo(target).lastModified() < QFileInfo(source).lastModified();
    return edit_ini_file(target, [&](IniFile& installed) {
        IniFile shipped = IniFile::load(source);
        if (!older && has_every_text(installed, shipped))
            return;
        // The assignment below replaces the whole content, so the installed setting is first
        // carried over into the shipped copy.
        if (const auto setting = installed.value("ZYNTRA_CONFIG", "BUTTON_TYPE"))
            shipped.set_value("ZYNTRA_CONFIG", "BUTTON_TYPE", *setting);
        installed = shipped;
    });
}

} // namespace

QString resource_text(int id)
{
    std::optional<QString> text = string_table(language_in_force()).value("STRINGS", QString::number(id));
    if (!text) {
        report_missing(QString::number(id));
        return {};
    }
    // The files write a line break as a backslash and an n; this makes it a real one.
    return text->replace("\\n", "\n");
}

QString language_text(const QString& section, const QString& key, int maximum_length)
{
    const QString path = Get_Language_Ini_Path();
    const IniFile* file = language_file(path);
    if (!file)
        Append_Log_Line("file missing, file = " + path);

    std::optional<QString> text = file ? present_value(*file, section, key) : std::nullopt;
    if (!text) {
        report_missing(section + '.' + key);
        return missing_value;
    }
    // The cut comes after the replacement, so a line break counts as one character. The default of
    // 255 leaves at most 254.
    return text->replace("\\n", "\n").left(maximum_length - 1);
}

// Finds the language that `text` was written in by comparing it, trimmed, with each shipped file
// in turn, then looks the same key up again in the language in force. An empty text matches
// nothing. Files are loaded as the loop reaches them, so an early match spares the rest.
QString in_language_in_force(const QString& text, const QString& section, const QString& key)
{
    // The shipped files, which hold every language's text as delivered.
    static std::map<LanguageOffset, IniFile> shipped;
    for (const Language& language : languages) {
        const auto [entry, is_new] = shipped.try_emplace(language.offset);
        if (is_new)
            entry->second = IniFile::load(installed_data_folder() + "/lang/" + file_name(language));
        if (entry->second.value(section, key).value_or(QString()) == text.trimmed() && !text.trimmed().isEmpty())
            return language_text(section, key);
    }
    return text;
}

QString message_text(const char* key)
{
    return language_text("MESSAGES", key);
}

QString Get_Language_Ini_Path()
{
    return installed_path(language_in_force());
}

QString graph_engine_lang_dll()
{
    const Language& language = language_in_force();
    // An unknown offset counts as English here too, and so gives an empty name.
    return language.offset == ENGLISH ? QString() : language.name;
}

bool install_language_files()
{
    bool installed = true;
    // `&=` does not short-circuit: after one language fails, the others are still installed.
    for (const Language& language : languages)
        installed &= install(language);
    return installed;
}

MissingTextHandler set_missing_text_handler(MissingTextHandler handler)
{
    // The caller can keep the old handler and put it back later. An empty handler turns the
    // reports off.
    return std::exchange(missing_text_handler, std::move(handler));
}

} // namespace zento
