/*
 * Checks how dates, times and intervals are written and read back under different locales. A
 * moment is a DayNumber, whose whole part is the day and whose fraction is the time. Most tests
 * set Qt's default locale themselves before they format anything, as the functions under test take
 * their patterns and separators from it. The interval tests then pin the thresholds at which one
 * unit gives way to the next.
 */
#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/texts.h"
#include "platform/numbers.h"
#include "tests/support/sandbox.h"

#include <QLocale>

namespace zento::test {
namespace {

using LocalDates = SandboxTest;

TEST_F(LocalDates, HaveCenturyAndSecondsAndReadBack)
{
    const DayNumber moment = day_number({2024, 3, 5}, {14, 7, 9});
    EXPECT_EQ(Format_Local_Date(moment, true), "05/03/2024 14:07:09");
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(Format_Local_Date(moment, false), "05.03.2024");
    // A day that the month lacks and a year of two digits are refused, while missing leading zeros
    // and seconds are accepted.
    EXPECT_FALSE(parse_local_date("31.02.2024"));
    EXPECT_FALSE(parse_local_date("5.3.24"));
    EXPECT_EQ(parse_local_date("5.3.2024 6:00"), day_number({2024, 3, 5}, {6, 0}));
    QLocale::setDefault(QLocale("en_US"));
    for (const char* typed : {"3/5/2024 6:30 PM", "03/05/2024 18:30"})
        EXPECT_EQ(parse_local_date(typed), day_number({2024, 3, 5}, {18, 30})) << typed;

    for (const char* name :
         {"C", "en_US", "de_DE", "nl_NL", "fr_CA", "pt_BR", "fi_FI", "hu_HU", "ko_KR", "th_TH", "zh_TW"}) {
        QLocale::setDefault(QLocale(name));
        EXPECT_EQ(parse_local_date(Format_Local_Date(moment, true)), moment) << name;
        // Without the time only the whole day survives the round trip, which is the floor of the
        // moment.
        EXPECT_EQ(parse_local_date(Format_Local_Date(moment, false)), std::floor(moment)) << name;
    }
}

TEST_F(LocalDates, FollowTheChosenLanguageInTheUsersCountry)
{
    const DayNumber moment = day_number({2026, 12, 23}, {15, 7, 9});
    // Language and country both count: a Swiss user keeps the decimal point in German but gets the
    // comma in French, with the date in dots both times.
    const std::tuple<const char*, LanguageOffset, const char*, const char*> cases[] = {
        {"en_GB", GERMAN, "23.12.2026 15:07:09", "23 Dez. 2026 · 4,5"},
        {"en_GB", FRENCH, "23/12/2026 15:07:09", "23 déc. 2026 · 4,5"},
        {"en_GB", ENGLISH, "23/12/2026 15:07:09", "23 Dec 2026 · 4.5"},
        {"de_CH", FRENCH, "23.12.2026 15:07:09", "23 déc. 2026 · 4,5"},
        {"de_CH", GERMAN, "23.12.2026 15:07:09", "23 Dez. 2026 · 4.5"},
        {"en_US", ENGLISH, "12/23/2026 3:07:09 PM", "23 Dec 2026 · 4.5"},
        {"en_US", DUTCH, "23-12-2026 15:07:09", "23 dec. 2026 · 4,5"},
        {"C", PORTUGUESE, "23/12/2026 15:07:09", "23 dez. 2026 · 4,5"},
    };
    for (const auto& [user, language, local, spelt] : cases) {
        QLocale::setDefault(QLocale(user));
        // The user's locale has to be noted before follow_language runs, because that call changes
        // the default locale from which it is taken.
        remember_user_locale();
        follow_language(language);
        EXPECT_EQ(Format_Local_Date(moment, true), local) << user << ' ' << language;
        EXPECT_EQ(QLocale().toString(date_of(moment), "d MMM yyyy") + " · " + single_text(4.5F), QString(spelt));
        // The country is still the user's after the language has changed: de_CH stays Swiss under
        // French.
        EXPECT_EQ(Is_Locale_Switzerland(), QString(user) == "de_CH");
    }
}

TEST_F(LocalDates, LocaleItemsComeFromTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<QString (*)(), const char*> items[] = {
        {Get_Locale_Thousand_Separator, "."},
        {Get_Locale_Currency_Symbol, "€"},
        {Get_Locale_Native_Country_Name, "Deutschland"},
        {Get_Locale_Positive_Sign, ""},
        {Get_Locale_Negative_Sign, "-"},
        {Get_Locale_Date_Separator, "."},
        {Get_Locale_Time_Separator, ":"},
    };
    for (const auto& [reader, text] : items)
        EXPECT_EQ(reader(), QString(text)) << text;
    EXPECT_EQ(Get_Locale_Month_Name(3), "März");
    EXPECT_EQ(Get_Locale_Month_Abbreviation(12), "Dez.");
    EXPECT_EQ(Get_Locale_Day_Name(1), "Montag");
    EXPECT_EQ(Get_Locale_Day_Abbreviation(7), "So.");
    EXPECT_EQ(Get_User_Locale_Info(LOCALE_SENGCOUNTRY), "Germany");
    // An item number that is not known gives an empty text.
    EXPECT_EQ(Get_User_Locale_Info(9999), "");
    EXPECT_FALSE(Is_Decimal_Point_Locale());
    EXPECT_EQ(Get_Locale_Info(QLocale(QLocale::English, QLocale::UnitedStates), LOCALE_SDATE), "/");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_TRUE(Is_Decimal_Point_Locale());
    const int language = Get_System_Language_Id();
    // The mask keeps the low ten bits, the primary language of a Windows language identifier, so
    // that regional variants pass alike. The test sets no system language and therefore accepts
    // several, and 0.
    EXPECT_TRUE(language == 0 || (language & 0x3FF) == 0x09 || (language & 0x3FF) == 0x07 ||
                (language & 0x3FF) == 0x0C || (language & 0x3FF) == 0x13 || (language & 0x3FF) == 0x16);
}

TEST_F(LocalDates, DifferencesTakeTheLargestFittingUnits)
{
    // At most two units are shown and the rest is dropped: 2591999 seconds, one short of 30 days,
    // are 29 days and 23 hours. From 100 days on whole weeks are rounded: 100 / 7 = 14.3 gives 14,
    // and 103 / 7 = 14.7 gives 15.
    const std::pair<int, const char*> cases[] = {
        {90, "90  Secs"},
        {-125, "-2  Mins  5  Secs"},
        {12000, "3  Hours 20 Mins"},
        {2591999, "29  Days 23  Hours"},
        {2592000, "4  Weeks 2  Days"},
        {100 * 86400, "14  Weeks"},
        {103 * 86400, "15  Weeks"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format_Date_Difference(add_seconds(45000, seconds), 45000), text);

    EXPECT_EQ(Format_Day_Span_Text(-1.5), "-1  Day 12:00:00");
    // 15.25 days are two weeks, one day and a quarter of a day, which is six hours.
    EXPECT_EQ(Format_Day_Span_Text(15.25), "2 Weeks 1 Days 06:00:00");
    EXPECT_EQ(Format_Seconds_As_Min_Sec(120), "2m 0s");
}

TEST_F(LocalDates, IntervalsAreOneNumberAndAWord)
{
    // The unit changes just above its limit: 180 stays in seconds, 181 / 60 becomes 3.02 minutes.
    // 86401 seconds round to 1 but are not exactly a day, hence the plural. A year counts 365
    // days: 47304000 / 86400 = 547.5 days, or 1.5 years.
    const std::pair<int, const char*> cases[] = {
        {-1, "0 Sec"},       {180, "180 Secs"}, {181, "3.02 Mins"}, {3600, "1 Hour"},
        {5400, "1.5 Hours"}, {86400, "1 Day"},  {86401, "1 Days"},  {47304000, "1.5 Years"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Format_Seconds_Interval_Text(seconds), text);
    EXPECT_EQ(Format_Minutes_Interval_Text(60), "60 Mins");
    EXPECT_EQ(Format_Minutes_Interval_Text(61), "1.02 Hours");
    EXPECT_EQ(Format_Minutes_Interval_Text(1440), "1 Day");
}

} // namespace
} // namespace zento::test
