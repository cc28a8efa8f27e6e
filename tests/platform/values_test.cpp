/*
 * Pins down the conversions of values: rounding and number parsing, day numbers, checksums, text
 * encodings and CSV fields. The tests are independent of each other, and most feed fixed inputs
 * whose results sit on an edge, such as a tie, an overflow or a byte that is not valid UTF-8.
 */
#include "platform/crc.h"
#include "platform/csv.h"
#include "platform/dates.h"
#include "platform/encodings.h"
#include "platform/numbers.h"
#include "tests/support/sandbox.h"

#include <cmath>
#include <tuple>

namespace zento::test {
namespace {

TEST(Numbers, RoundHalfToEvenAndNeverShowMinusZero)
{
    // Both are exact ties and go to the even neighbour. A value beyond the range of int is clamped
    // instead of overflowing.
    EXPECT_EQ(round_to_int(2.5), 2);
    EXPECT_EQ(round_to_int(-3.5), -4);
    EXPECT_EQ(round_to_int(1e300), INT_MAX);
    EXPECT_EQ(fixed_text(0.125, 2, u','), "0,12");
    EXPECT_EQ(fixed_text(-0.04, 1), "0.0");

    // Single precision is shown with at most seven significant digits, so 1.0204082 loses its last
    // one.
    const std::pair<float, const char*> singles[] = {
        {121.11F, "121.11"}, {-0.0F, "0"}, {1.0204082F, "1.020408"}, {100, "100"}, {1.5e8F, "1.5E+08"}};
    for (const auto& [value, text] : singles)
        EXPECT_EQ(single_text(value), text);
}

TEST(Numbers, AFigureRoundsHalfAwayFromZeroAsItReads)
{
    // The single nearest to 3.705 lies just below it, at about 3.7049999, so rounding the stored
    // value would give 3.70. Rounding the figure as it reads gives 3.71. The tie 17.125 goes up to
    // 17.13, where half to even would give 17.12.
    const std::tuple<float, int, double> cases[] = {
        {21.875F, 2, 21.88}, {17.125F, 2, 17.13}, {-21.875F, 2, -21.88}, {3.705F, 2, 3.71},       {3.7F, 2, 3.7},
        {2.5F, 0, 3},        {0.5F, 0, 1},        {-0.004F, 2, 0},       {1234567.F, 1, 1234567}, {9.995F, 2, 10}};
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_DOUBLE_EQ(round_half_away(value, decimals), rounded) << value;
        // Minus zero compares equal to zero, so the line above would miss it; -0.004 must give a
        // plain 0.
        EXPECT_FALSE(std::signbit(round_half_away(value, decimals)) && rounded == 0) << value;
    }
    EXPECT_TRUE(std::isnan(round_half_away(NAN, 2)));
}

TEST(Numbers, EitherMarkIsADecimalMarkAndNeverGrouping)
{
    EXPECT_EQ(parse_number(" 121,11 "), 121.11);
    EXPECT_EQ(parse_number("-1.5e2"), -150);
    // Two different marks in one text are refused, not read as grouping, and so are overflow and
    // trailing text.
    for (const char* text : {"", "?", "1,234.5", "nan", "inf", "1e999", "5 °C"})
        EXPECT_FALSE(parse_number(text)) << text;
    EXPECT_EQ(leading_number(" 12.5 mA"), 12.5);
    // Unlike parse_number, this one stops at a comma, and it gives 0 when no number leads the
    // text.
    EXPECT_EQ(leading_number("12,5"), 12);
    EXPECT_EQ(leading_number("mA"), 0);
}

TEST(Dates, DayNumbersRoundToTheSecondAndSurviveAnyValue)
{
    EXPECT_EQ(day_number(QDate(2000, 1, 1)), epoch_2000);
    // The fraction is the part of the day gone by: 18 of 24 hours is 0.75.
    EXPECT_EQ(day_number(QDate(2005, 1, 1), QTime(18, 0)), epoch_2005 + 0.75);

    // A fifth of a second before midnight rounds up to it. Date and time must round together, or
    // the result would be midnight at the start of the day before.
    const DayNumber almost_midnight = add_seconds(epoch_2000, -0.2);
    EXPECT_EQ(date_of(almost_midnight), QDate(2000, 1, 1));
    EXPECT_EQ(time_of(almost_midnight), QTime(0, 0));
    EXPECT_EQ(date_of(1e300), QDate(9999, 12, 31));
    EXPECT_EQ(date_of(NAN), QDate(1899, 12, 30));
}

TEST(Crc, MatchesThePublishedCheckValues)
{
    EXPECT_EQ(crc16("123456789"), 0x4B37);
    EXPECT_EQ(crc16("123456789", 0), 0xBB3D);
    // Long texts are taken eight bytes at a time; the result is that of one byte at a time.
    QByteArray text;
    // The starting value when none is given, and so also the checksum of an empty text, which the
    // first round compares.
    std::uint16_t bytewise = 0xFFFF;
    // Lengths 0 to 39 cover every remainder after blocks of eight, with up to four whole blocks
    // before it.
    for (int length = 0; length < 40; ++length) {
        EXPECT_EQ(crc16(text), bytewise) << length;
        text += char(length * 37 + 11);
        // Passing the last result as the starting value continues the checksum by one byte.
        bytewise = crc16(text.right(1), bytewise);
    }
    EXPECT_EQ(crc8("123456789"), 0xA1);
}

TEST(Encodings, EveryByteSurvivesAndFilesFallBackToWindows1252)
{
    // Includes the few bytes to which Windows-1252 assigns no character; they too must survive the
    // round trip.
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    EXPECT_EQ(to_windows_1252(from_windows_1252(all)), all);
    // The euro sign has a byte of its own, 80, while omega has none and becomes a question mark.
    EXPECT_EQ(to_windows_1252(u"€Ω"), "\x80?");
    EXPECT_EQ(decode_text_file("5 \xC2\xB0"), "5 °");
    // A lone E9 is not valid UTF-8, so it is read as Windows-1252.
    EXPECT_EQ(decode_text_file("caf\xE9"), "café");

    // One line from an editor of another encoding leaves the others as they were.
    EXPECT_EQ(decode_text_file("A=K\xC3\xBChl\r\nB=caf\xE9\r\nC=\xE2\x82\xAC 5 \xC2\xB0"),
              "A=Kühl\r\nB=café\r\nC=€ 5 °");
}

TEST(Csv, TextThatASpreadsheetWouldTakeForAFormulaStaysText)
{
    // Each pair is a text and its expected field. An apostrophe goes before the whole text,
    // leading blanks included, and the field is quoted with inner quotes doubled. Invisible
    // characters and the full-width forms of = and @ must not hide a formula.
    const std::pair<QString, QString> fields[] = {
        {"=1+1", "\"'=1+1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"  =1+1", "\"'  =1+1\""},
        {QStringView(u"\u00A0=HYPERLINK(\"x\")").toString(),
         QStringView(u"\"'\u00A0=HYPERLINK(\"\"x\"\")\"").toString()},
        {QStringView(u"\uFEFF+cmd").toString(), QStringView(u"\"'\uFEFF+cmd\"").toString()},
        {QStringView(u"\u2003\u200B-2+3").toString(), QStringView(u"\"'\u2003\u200B-2+3\"").toString()},
        {QStringView(u"\uFF1D1+1").toString(), QStringView(u"\"'\uFF1D1+1\"").toString()},
        {QStringView(u" \uFF20A1").toString(), QStringView(u"\"' \uFF20A1\"").toString()},
        {"\n=1", "\"'\n=1\""},
        // Readings are numbers, and text that merely holds a formula character later is no formula.
        {"-4.5", "-4.5"},
        {"  +0.25", "  +0.25"},
        {"Room = 3", "Room = 3"},
        {"   ", "   "},
        {"", ""},
    };
    for (const auto& [text, field] : fields)
        EXPECT_EQ(csv_field(text, u','), field) << text.toStdString();
}

} // namespace
} // namespace zento::test
