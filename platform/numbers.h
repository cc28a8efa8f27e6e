#pragma once

#include <QString>

#include <optional>

namespace zento {

/// Rounds to a number of decimals, halves to the even neighbour. Never gives a negative zero.
double round_half_even(double value, int decimals = 0);

/// Rounds a figure as it reads: its shortest text is rounded to a number of decimals, halves away from zero (so the
/// float 3.705 gives 3.71, and -21.875 gives -21.88). Never gives a negative zero; what is not finite stays as it is.
double round_half_away(float value, int decimals);

/// Rounds half to even and limits the result to the range of int. Not-a-number gives 0.
int round_to_int(double value);

/// The decimal mark of the user's locale: ',' or, for every other locale, '.'.
QChar locale_decimal_mark();

/// At most 7 significant digits, no trailing zeros, never "-0"; very large and small values as "1.5E+08".
QString single_text(float value, QChar decimal_mark = locale_decimal_mark());

/// As single_text(), with 15 significant digits.
QString double_text(double value, QChar decimal_mark = locale_decimal_mark());

/// Exactly that many decimals, rounded half to even, never "-0.0".
QString fixed_text(double value, int decimals, QChar decimal_mark = locale_decimal_mark());

/// The finite number that the whole text is, blanks around it aside. "." and "," are both decimal marks.
std::optional<double> parse_number(const QString& text);

/// The number that the text begins with ("." is the only decimal mark), or 0.
double leading_number(const QString& text);

/// True for a text of one or more of the digits 0 to 9, and nothing else.
bool is_digits(const QString& text);

} // namespace zento
