#pragma once

#include <QString>

// The user's locale is the default QLocale, so a test chooses one with QLocale::setDefault().

namespace zento {

/// Keeps the user's own locale, before follow_language() replaces the default.
void remember_user_locale();
/// Makes dates and numbers follow the language in force: the user's own locale where it speaks that language, else the
/// language in the user's country, else the language where it is most at home.
void follow_language(int language_offset);

/// The user's short date as a Qt pattern, always with leading zeros and a four-digit year.
QString local_date_pattern();
/// The user's time as a Qt pattern, always with seconds.
QString Get_Locale_Time_Format();

/// Short-date patterns in upper case, for people to read.
QString Get_User_Short_Date_Format();
QString Get_System_Short_Date_Format();

QString Get_Locale_Decimal_Char();
QString Get_Locale_English_Language_Name();
QString Get_Locale_Native_Language_Name();
QString Get_Locale_English_Country_Name();

/// Such as "English (United Kingdom)".
QString Get_User_Language_Name();
QString Get_System_Language_Name();

/// Exports choose their separators by this.
bool Is_Locale_Switzerland();
/// Whether every byte is a character of its own in the code page of the loggers' texts.
bool Is_Single_Byte_Code_Page();

} // namespace zento
