#pragma once

#include <QString>

namespace zento {

/// The longest name that a folder keeps, in the bytes of its UTF-8 form.
constexpr qsizetype folder_name_bytes = 255;
/// The most that is added to a file's name for the files made beside it while it is written: a save's staging copy and
/// its journal (".<process>-<random>.staging-journal"), a lock and its unfinished attempts, the date and time in front
/// of a file set aside as bad, and a file that takes its name once it is whole.
constexpr qsizetype longest_name_addition_bytes = 40;
/// The longest name that is given to a file, so that each of those beside it still fits a folder.
constexpr qsizetype longest_file_name_bytes = folder_name_bytes - longest_name_addition_bytes;

/// A text from a device, made a plain name for a file in a given folder: control and format characters (such as
/// right-to-left overrides and zero-width spaces) and line separators are dropped; slashes, backslashes, "..", what a
/// shell would expand or act on ("$", "`", "~", "*", "?", "[", "]", ";", "|", "&", "<", ">") and what a Windows share
/// refuses (":", '"') become "_", and so does a leading dot or dash. A name longer than `longest_file_name_bytes` is
/// cut short before its ending, between two characters. Never empty.
QString safe_file_name(const QString& text);

/// `name` cut short, between two characters, so that it and `ending` make a name of at most `longest_file_name_bytes`.
QString fitting_file_name(const QString& name, const QString& ending);

} // namespace zento
