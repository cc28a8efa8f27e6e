#pragma once

#include <QString>

class QLocale;

// The user's locale is the default QLocale, so a test chooses one with QLocale::setDefault().

namespace zento {

/// Keeps the user's own locale, before follow_language() replaces the default.
void remember_user_locale();
/// Makes dates and numbers follow the language in force: the user's own locale where it speaks that language, else the
/// language in the user's country, else the language where it is most at home.
void follow_language(int language_offset);
/// The language of the user's own locale, when the program speaks it; else English.
int desktop_language();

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

/// The locale items that the program asks for, by their numbers in the locale-information service of Windows.
enum LocaleItem : int {
    LOCALE_SNATIVELANGNAME = 4,
    LOCALE_SNATIVECTRYNAME = 8,
    LOCALE_SDECIMAL = 14,
    LOCALE_STHOUSAND = 15,
    LOCALE_SCURRENCY = 20,
    LOCALE_SDATE = 29,
    LOCALE_STIME = 30,
    LOCALE_SDAYNAME1 = 42,       ///< Monday; Sunday is 48.
    LOCALE_SABBREVDAYNAME1 = 49, ///< Monday; Sunday is 55.
    LOCALE_SMONTHNAME1 = 56,     ///< January; December is 67.
    LOCALE_SABBREVMONTHNAME1 = 68,
    LOCALE_SPOSITIVESIGN = 80,
    LOCALE_SNEGATIVESIGN = 81,
    LOCALE_SENGCOUNTRY = 4098,
};

/// An item of a locale; empty for an item that it does not have.
QString Get_Locale_Info(const QLocale& locale, int item);
/// The same for the user's locale.
QString Get_User_Locale_Info(int item);

QString Get_Locale_Thousand_Separator();
QString Get_Locale_Currency_Symbol();
QString Get_Locale_Native_Country_Name();
QString Get_Locale_Positive_Sign();
QString Get_Locale_Negative_Sign();
QString Get_Locale_Date_Separator();
QString Get_Locale_Time_Separator();
/// Month 1 to 12, day 1 (Monday) to 7.
QString Get_Locale_Month_Name(int month);
QString Get_Locale_Month_Abbreviation(int month);
QString Get_Locale_Day_Name(int day);
QString Get_Locale_Day_Abbreviation(int day);
/// The system's language as its Windows language identifier, such as 0x0809 for English (United Kingdom), for the
/// languages that the program speaks; 0 for any other.
int Get_System_Language_Id();

/// Whether the locale writes 0.5 with a point.
bool Is_Decimal_Point_Locale();

/// Exports choose their separators by this.
bool Is_Locale_Switzerland();
/// Whether every byte is a character of its own in the code page of the loggers' texts.
bool Is_Single_Byte_Code_Page();

} // namespace zento
