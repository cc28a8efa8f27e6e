/*
 * Rounds figures and converts them to and from text. The text functions choose a format and a
 * precision and share one formatter, which fills a stack buffer and then swaps in the caller's
 * decimal mark. Reading runs the other way: the lenient reader cuts out a numeric prefix by
 * pattern and leaves its conversion to the strict one.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace zento {
namespace {

QString number_text(double value, std::chars_format format, int precision, QChar decimal_mark)
{
    char buffer[400]; // The largest double has 309 digits before the point.
    // Adding 0.0 turns -0.0 into 0.0 and changes no other value.
    const double without_negative_zero = value + 0.0;
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), without_negative_zero, format, precision);
    if (error != std::errc())
        return {};

    std::replace(buffer, end, '.', decimal_mark.toLatin1());
    std::replace(buffer, end, 'e', 'E');
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace

double round_half_even(double value, int decimals)
{
    if (decimals == 0)
        return std::nearbyint(value) + 0.0;

    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // 0.125 at two decimals scales to 12.5, which rounds to 12 and gives 0.12. Where scaling
    // overflows, the value comes back unrounded.
    return std::isfinite(scaled) ? std::nearbyint(scaled) / scale + 0.0 : value;
}

double round_half_away(float value, int decimals)
{
    char buffer[64]; // The largest float has 39 digits before the point.
    const auto [end, error] = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed);
    if (!std::isfinite(value) || error != std::errc())
        return value;

    const std::string_view text(buffer, end);
    const bool negative = text.front() == '-';
    const std::string_view unsigned_text = text.substr(negative ? 1 : 0);
    const std::size_t point = std::min(unsigned_text.find('.'), unsigned_text.size());
    std::string digits(unsigned_text.substr(0, point));
    std::string fraction(point < unsigned_text.size() ? unsigned_text.substr(point + 1) : std::string_view());
    // Padding guarantees a digit after the last one kept: "2.5" at two decimals has the fraction
    // "500".
    fraction.resize(std::max<std::size_t>(fraction.size(), std::size_t(decimals) + 1), '0');
    digits += fraction.substr(0, std::size_t(decimals));

    // The first dropped digit decides alone, since a half goes away from zero: "3.705" gives the
    // digits "370" and a '5', so 371 units, or 3.71.
    const double units = std::strtod(digits.c_str(), nullptr) + (fraction[std::size_t(decimals)] >= '5' ? 1 : 0);
    const double magnitude = units / std::pow(10.0, decimals);
    return (negative ? -magnitude : magnitude) + 0.0;
}

int round_to_int(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined.
    return std::isnan(value) ? 0 : int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

QChar locale_decimal_mark()
{
    return QLocale().decimalPoint() == u',' ? u',' : u'.';
}

QString single_text(float value, QChar decimal_mark)
{
    return number_text(value, std::chars_format::general, 7, decimal_mark);
}

QString double_text(double value, QChar decimal_mark)
{
    return number_text(value, std::chars_format::general, 15, decimal_mark);
}

QString fixed_text(double value, int decimals, QChar decimal_mark)
{
    // Rounding first also settles the sign: -0.004 at two decimals becomes 0 here, where
    // formatting it directly would give "-0.00".
    return number_text(round_half_even(value, decimals), std::chars_format::fixed, decimals, decimal_mark);
}

std::optional<double> parse_number(const QString& text)
{
    bool valid = false;
    // With both marks made points, "1,5" reads as 1.5, while "1,234.5" has two points and is
    // refused.
    const double value = text.trimmed().replace(u',', u'.').toDouble(&valid);
    if (!valid || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double leading_number(const QString& text)
{
    static const QRegularExpression number(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    // Without a match the captured text is empty, which parse_number() refuses, hence 0.
    return parse_number(number.match(text).captured()).value_or(0);
}

bool is_digits(const QString& text)
{
    // The explicit range keeps out digits of other scripts, which QChar::isDigit() would accept.
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace zento
