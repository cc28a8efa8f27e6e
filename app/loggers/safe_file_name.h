#pragma once

#include <QString>

namespace zento {

/// The longest name that a folder keeps, in the bytes of its UTF-8 form.
constexpr qsizetype longest_file_name_bytes = 255;

/// A text from a device, made a plain name for a file in a given folder: control and format characters (such as
/// right-to-left overrides and zero-width spaces) and line separators are dropped; slashes, backslashes, "..", what a
/// shell would expand or act on ("$", "`", "~", "*", "?", "[", "]", ";", "|", "&", "<", ">") and what a Windows share
/// refuses (":", '"') become "_", and so does a leading dot or dash. A name longer than a folder keeps is cut short
/// before its ending, between two characters. Never empty.
QString safe_file_name(const QString& text);

/// `name` cut short, between two characters, so that it and `ending` make a name that a folder keeps.
QString fitting_file_name(const QString& name, const QString& ending);

} // namespace zento
