#include "app/core/locale_info.h"

#include "app/core/texts.h"

#include <QLocale>
#include <QRegularExpression>

#include <map>
#include <optional>

namespace zento {
namespace {

std::optional<QLocale> user_locale;

QLocale users_locale()
{
    return user_locale.value_or(QLocale());
}

/// Where a language is most at home, for a user whose own locale speaks another.
QLocale home_of(int language_offset)
{
    static const std::map<int, QLocale> homes = {
        {ENGLISH, QLocale(QLocale::English, QLocale::UnitedKingdom)},
        {DUTCH, QLocale(QLocale::Dutch, QLocale::Netherlands)},
        {FRENCH, QLocale(QLocale::French, QLocale::France)},
        {GERMAN, QLocale(QLocale::German, QLocale::Germany)},
        {PORTUGUESE, QLocale(QLocale::Portuguese, QLocale::Portugal)},
    };
    const auto home = homes.find(language_offset);
    return home != homes.end() ? home->second : homes.at(ENGLISH);
}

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
    if (locale.territory() == QLocale::AnyTerritory)
        return language;
    return language + " (" + QLocale::territoryToString(locale.territory()) + ")";
}

} // namespace

void remember_user_locale()
{
    user_locale = QLocale();
}

void follow_language(int language_offset)
{
    const QLocale user = users_locale();
    const QLocale home = home_of(language_offset);
    if (user.language() == home.language()) {
        QLocale::setDefault(user);
        return;
    }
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
    return pattern.contains(minutes) ? pattern.replace(minutes, "\\1mm\\1ss") : QString("HH:mm:ss");
}

QString Get_User_Short_Date_Format()
{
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
    return QLocale().territory() == QLocale::Switzerland || users_locale().territory() == QLocale::Switzerland;
}

bool Is_Single_Byte_Code_Page()
{
    // The loggers' texts are Windows-1252 on every computer.
    return true;
}

} // namespace zento
