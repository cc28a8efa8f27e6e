#pragma once

#include <QString>

#include <array>
#include <functional>

namespace zento {

/// The values of `language_offset`.
enum LanguageOffset : int { ENGLISH = 0, DUTCH = 3000, FRENCH = 6000, GERMAN = 9000, PORTUGUESE = 11000 };

struct Language {
    LanguageOffset offset;
    const char* code; ///< Names its string table and its language file.
    const char* name;
};

inline constexpr std::array<Language, 5> languages{{
    {ENGLISH, "eng", "english"},
    {DUTCH, "dut", "dutch"},
    {FRENCH, "fra", "french"},
    {GERMAN, "ger", "german"},
    {PORTUGUESE, "por", "portuguese"},
}};

/// The title of the program and of its message boxes.
inline const QString program_title = QStringLiteral("Zento");

/// The string-table text of an English id, in the language in force.
QString resource_text(int id);

/// A text of the language file in force, cut to `maximum_length` - 1 characters; "?" when it is missing.
QString language_text(const QString& section, const QString& key, int maximum_length = 255);

/// `text` as the language in force gives it, when it is what any of the languages gives for `section` and `key`;
/// otherwise `text` unchanged.
QString in_language_in_force(const QString& text, const QString& section, const QString& key);

/// A message of the MESSAGES section of the language file in force.
QString message_text(const char* key);

/// The path of the language file in force.
QString Get_Language_Ini_Path();

/// The chart's language, which follows the language in force; empty for English.
QString graph_engine_lang_dll();

/// Copies the shipped language files to the Lang folder where they are missing or out of date, keeping the one
/// setting that each holds. False when one could not be written.
bool install_language_files();

/// Is told of every look-up that finds no text; returns the handler that it replaces. Tests use it to fail.
using MissingTextHandler = std::function<void(const QString& name)>;
MissingTextHandler set_missing_text_handler(MissingTextHandler handler);

} // namespace zento
