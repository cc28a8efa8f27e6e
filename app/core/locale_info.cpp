/*
 * Answers questions about the user's and the system's language, dates, times and numbers through
 * QLocale, and sets the default locale to suit the program's language. remember_user_locale() has
 * to run before follow_language() first replaces the default, because the replacement would
 * otherwise pass for the user's own locale. Getters for the user read the default QLocale at each
 * call and so change with follow_language(), while those for the system read QLocale::system().
 * Many of them go through Get_Locale_Info(), which maps the item numbers of Windows to QLocale
 * calls.
 */
#include "app/core/locale_info.h"

#include "app/core/texts.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace zento {
namespace {

// Empty until remember_user_locale() has run; until then users_locale() gives the current default
// instead.
std::optional<QLocale> user_locale;

QLocale users_locale()
{
    return user_locale.value_or(QLocale());
}

// The entries also decide which languages desktop_language() can return. The one for ENGLISH must
// stay, as home_of() falls back on it with at(), which throws for a key that is absent.
const std::map<int, QLocale>& homes()
{
    static const std::map<int, QLocale> homes = {
        {ENGLISH, QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {DUTCH, QLocale(QLocale::Dutch, QLocale::Netherlands)},
        {FRENCH, QLocale(QLocale::French, QLocale::France)},
        {GERMAN, QLocale(QLocale::German, QLocale::Germany)},
        {PORTUGUESE, QLocale(QLocale::Portuguese, QLocale::Portugal)},
    };
    return homes;
}

/// Where a language is most at home, for a user whose own locale speaks another.
QLocale home_of(int language_offset)
{
    const auto home = homes().find(language_offset);
    return home != homes().end() ? home->second : homes().at(ENGLISH);
}

// For example, "d/M/yy" becomes "dd/MM/yyyy". The look-around in the month's expression matches
// only an "M" that stands alone, so "MM" is not doubled again and a month written as a name,
// "MMM", is kept.
QString date_pattern(const QLocale& locale)
{
    static const QRegularExpression day("d+");
    static const QRegularExpression month("(?<!M)M(?!M)");
    static const QRegularExpression year("y+");
    return locale.dateFormat(QLocale::ShortFormat).replace(day, "dd").replace(month, "MM").replace(year, "yyyy");
}

QString language_name(const QLocale& locale)
{
    QString language = QLocale::languageToString(locale.language());
    // Without a territory the language stands alone, with no brackets after it.
    if (locale.territory() == QLocale::AnyTerritory)
        return language;
    return language + " (" + QLocale::territoryToString(locale.territory()) + ")";
}

} // namespace

int desktop_language()
{
    const QLocale::Language spoken = users_locale().language();
    // The iterator may be compared with a later homes().end() because each call returns the same
    // static map.
    const auto home =
        std::ranges::find_if(homes(), [spoken](const auto& entry) { return entry.second.language() == spoken; });
    return home != homes().end() ? home->first : ENGLISH;
}

void remember_user_locale()
{
    user_locale = QLocale();
}

void follow_language(int language_offset)
{
    // Starting from the user's own locale, not from the current default, keeps the country right
    // when the language is changed several times.
    const QLocale user = users_locale();
    const QLocale home = home_of(language_offset);
    // The user's own locale is put back whole, so a Swiss user who chooses German keeps the Swiss
    // formats.
    if (user.language() == home.language()) {
        QLocale::setDefault(user);
        return;
    }
    // QLocale silently gives another locale when it has no data for a language in a territory, so
    // the result is compared with what was asked for. French for a user in Belgium exists and is
    // used; Dutch for a user in Japan does not, and falls back to the Netherlands.
    const QLocale in_users_country(home.language(), user.territory());
    const bool exists = in_users_country.language() == home.language() &&
                        in_users_country.territory() == user.territory() && user.territory() != QLocale::AnyTerritory;
    QLocale::setDefault(exists ? in_users_country : home);
}

QString local_date_pattern()
{
    return date_pattern(QLocale());
}

QString Get_Locale_Time_Format()
{
    QString pattern = QLocale().timeFormat(QLocale::ShortFormat);
    if (pattern.contains("ss"))
        return pattern;
    // Where hours and minutes are parted by a word, as in "14 h 05", the seconds have no obvious place.
    static const QRegularExpression minutes("([:.])mm");
    // The captured separator is used again before the seconds, and whatever follows the minutes
    // stays behind them: "H.mm" becomes "H.mm.ss", and "h:mm AP" becomes "h:mm:ss AP".
    return pattern.contains(minutes) ? pattern.replace(minutes, "\\1mm\\1ss") : QString("HH:mm:ss");
}

QString Get_User_Short_Date_Format()
{
    // The result is no longer a pattern that Qt can format or parse with, as Qt expects the day
    // and year letters in lower case.
    return local_date_pattern().toUpper();
}

QString Get_System_Short_Date_Format()
{
    return date_pattern(QLocale::system()).toUpper();
}

QString Get_Locale_Decimal_Char()
{
    return QLocale().decimalPoint();
}

QString Get_Locale_English_Language_Name()
{
    return QLocale::languageToString(QLocale().language());
}

QString Get_Locale_Native_Language_Name()
{
    return QLocale().nativeLanguageName();
}

QString Get_Locale_English_Country_Name()
{
    return QLocale::territoryToString(QLocale().territory());
}

namespace {

/// The separator that follows the first field of a pattern, such as "/" in "dd/MM/yyyy".
QString separator_in(const QString& pattern)
{
    // Only one character is taken, so "d. M. yyyy" gives "." without the blank. A pattern of
    // letters alone gives an empty text.
    for (const QChar character : pattern) {
        if (!character.isLetter())
            return character;
    }
    return {};
}

/// Windows numbers the days from Monday, as Qt does.
constexpr int days_in_week = 7;
constexpr int months_in_year = 12;

} // namespace

QString Get_Locale_Info(const QLocale& locale, int item)
{
    const auto in_range = [item](int first, int count) { return item >= first && item < first + count; };
    // Qt counts days and months from 1, hence the added 1: item 44 is 44 - 42 + 1 = 3, Wednesday.
    // The four ranges adjoin without overlapping, from 42 up to 79, so the order of these tests
    // does not matter.
    if (in_range(LOCALE_SDAYNAME1, days_in_week))
        return locale.dayName(item - LOCALE_SDAYNAME1 + 1, QLocale::LongFormat);
    if (in_range(LOCALE_SABBREVDAYNAME1, days_in_week))
        return locale.dayName(item - LOCALE_SABBREVDAYNAME1 + 1, QLocale::ShortFormat);
    if (in_range(LOCALE_SMONTHNAME1, months_in_year))
        return locale.monthName(item - LOCALE_SMONTHNAME1 + 1, QLocale::LongFormat);
    if (in_range(LOCALE_SABBREVMONTHNAME1, months_in_year))
        return locale.monthName(item - LOCALE_SABBREVMONTHNAME1 + 1, QLocale::ShortFormat);
    switch (item) {
    case LOCALE_SNATIVELANGNAME:
        return locale.nativeLanguageName();
    case LOCALE_SNATIVECTRYNAME:
        return locale.nativeTerritoryName();
    case LOCALE_SDECIMAL:
        return locale.decimalPoint();
    case LOCALE_STHOUSAND:
        return locale.groupSeparator();
    case LOCALE_SCURRENCY:
        return locale.currencySymbol();
    case LOCALE_SDATE:
        return separator_in(locale.dateFormat(QLocale::ShortFormat));
    case LOCALE_STIME:
        return separator_in(locale.timeFormat(QLocale::ShortFormat));
    case LOCALE_SPOSITIVESIGN:
        // Windows gives no sign where numbers have none in front.
        return locale.positiveSign() == '+' ? QString() : locale.positiveSign();
    case LOCALE_SNEGATIVESIGN:
        return locale.negativeSign();
    case LOCALE_SENGCOUNTRY:
        return QLocale::territoryToString(locale.territory());
    default:
        return {};
    }
}

QString Get_User_Locale_Info(int item)
{
    return Get_Locale_Info(QLocale(), item);
}

QString Get_Locale_Thousand_Separator()
{
    return Get_User_Locale_Info(LOCALE_STHOUSAND);
}

QString Get_Locale_Currency_Symbol()
{
    return Get_User_Locale_Info(LOCALE_SCURRENCY);
}

QString Get_Locale_Native_Country_Name()
{
    return Get_User_Locale_Info(LOCALE_SNATIVECTRYNAME);
}

QString Get_Locale_Positive_Sign()
{
    return Get_User_Locale_Info(LOCALE_SPOSITIVESIGN);
}

QString Get_Locale_Negative_Sign()
{
    return Get_User_Locale_Info(LOCALE_SNEGATIVESIGN);
}

QString Get_Locale_Date_Separator()
{
    return Get_User_Locale_Info(LOCALE_SDATE);
}

QString Get_Locale_Time_Separator()
{
    return Get_User_Locale_Info(LOCALE_STIME);
}

QString Get_Locale_Month_Name(int month)
{
    // March is item 56 + 3 - 1 = 58. The month has to be within 1 to 12, since the numbers next to
    // this range belong to other names: 68 is already the abbreviation of January.
    return Get_User_Locale_Info(LOCALE_SMONTHNAME1 + month - 1);
}

QString Get_Locale_Month_Abbreviation(int month)
{
    return Get_User_Locale_Info(LOCALE_SABBREVMONTHNAME1 + month - 1);
}

QString Get_Locale_Day_Name(int day)
{
    return Get_User_Locale_Info(LOCALE_SDAYNAME1 + day - 1);
}

QString Get_Locale_Day_Abbreviation(int day)
{
    return Get_User_Locale_Info(LOCALE_SABBREVDAYNAME1 + day - 1);
}

int Get_System_Language_Id()
{
    struct Identifier {
        QLocale::Language language;
        QLocale::Territory territory; ///< AnyTerritory: the language's own identifier elsewhere.
        int id;
    };
    constexpr Identifier identifiers[] = {
        {QLocale::English, QLocale::UnitedKingdom, 0x0809}, {QLocale::English, QLocale::AnyTerritory, 0x0409},
        {QLocale::Dutch, QLocale::Belgium, 0x0813},         {QLocale::Dutch, QLocale::AnyTerritory, 0x0413},
        {QLocale::French, QLocale::Belgium, 0x080C},        {QLocale::French, QLocale::Switzerland, 0x100C},
        {QLocale::French, QLocale::AnyTerritory, 0x040C},   {QLocale::German, QLocale::Switzerland, 0x0807},
        {QLocale::German, QLocale::Austria, 0x0C07},        {QLocale::German, QLocale::AnyTerritory, 0x0407},
        {QLocale::Portuguese, QLocale::Portugal, 0x0816},   {QLocale::Portuguese, QLocale::AnyTerritory, 0x0416},
    };
    const QLocale system = QLocale::system();
    // The first match wins, so the rows for particular territories have to stand before the
    // AnyTerritory row of their language. German in Austria gives 0x0C07, and German in Luxembourg
    // falls through to 0x0407.
    for (const Identifier& known : identifiers) {
        if (known.language == system.language() &&
            (known.territory == system.territory() || known.territory == QLocale::AnyTerritory))
            return known.id;
    }
    return 0;
}

bool Is_Decimal_Point_Locale()
{
    // The whole text is compared, so a locale that writes its numbers with other digits gives
    // false too, whatever its decimal mark.
    return QLocale().toString(0.5) == "0.5";
}

QString Get_User_Language_Name()
{
    return language_name(QLocale());
}

QString Get_System_Language_Name()
{
    return language_name(QLocale::system());
}

bool Is_Locale_Switzerland()
{
    // Both locales are asked, because follow_language() can move the default out of the country: a
    // Swiss user who chooses Dutch gets the locale of the Netherlands, yet still counts as Swiss
    // here.
    return QLocale().territory() == QLocale::Switzerland || users_locale().territory() == QLocale::Switzerland;
}

bool Is_Single_Byte_Code_Page()
{
    // The loggers' texts are Windows-1252 on every computer.
    return true;
}

} // namespace zento
