/*
 * Reads and changes the cells of one row by column name and converts them to the type that the
 * caller asks for. The typed readers build on each other: byte() narrows whole(), which rounds
 * real(), and text() decodes bytes(). They all reach the cell through value_of(), which raises the
 * Failure for a missing column or a Null.
 */
#include "platform/record.h"

#include "platform/failure.h"
#include "platform/failure_numbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zento {
namespace {

constexpr int invalid_use_of_null = 94;
constexpr int column_not_found = 3265;

[[noreturn]] void refuse(int number, const QString& reason, const QString& column)
{
    throw Failure(number, "Database", reason + ": " + column);
}

bool same_name(const QString& one, const QString& other)
{
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}

} // namespace

void Record::set(const QString& column, Cell value)
{
    // An existing entry keeps its place and the spelling of its name. With duplicate names, the
    // first one is changed, which is also the one that find() returns.
    for (Entry& entry : entries_) {
        if (same_name(entry.column, column)) {
            entry.value = std::move(value);
            return;
        }
    }
    entries_.push_back({column, std::move(value)});
}

const Cell* Record::find(const QString& column) const
{
    for (const Entry& entry : entries_) {
        if (same_name(entry.column, column))
            return &entry.value;
    }
    return nullptr;
}

bool Record::has_column(const QString& column) const
{
    return find(column) != nullptr;
}

bool Record::has_value(const QString& column) const
{
    const Cell* cell = find(column);
    return cell && !std::holds_alternative<std::monostate>(*cell);
}

// The reference points into entries_, so it must not be kept across a set(), which may move them.
const Cell& Record::value_of(const QString& column) const
{
    const Cell* cell = find(column);
    if (!cell)
        refuse(column_not_found, "Column not found", column);
    if (std::holds_alternative<std::monostate>(*cell))
        refuse(invalid_use_of_null, "Invalid use of Null", column);
    return *cell;
}

QByteArray Record::bytes(const QString& column) const
{
    const Cell& cell = value_of(column);
    if (const auto* text = std::get_if<QByteArray>(&cell))
        return *text;
    // A number becomes text with 15 significant digits, which hides binary rounding: 0.1 + 0.2
    // gives "0.3".
    return QByteArray::number(real(column), 'g', std::numeric_limits<double>::digits10);
}

QString Record::text(const QString& column) const
{
    // The overload for a QByteArray would stop at the first NUL.
    const QByteArray utf8 = bytes(column);
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

double Record::real(const QString& column) const
{
    const Cell& cell = value_of(column);
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* number = std::get_if<std::int64_t>(&cell))
        return static_cast<double>(*number);

    bool is_number = false;
    // Only text is left at this point. It is read with a decimal point whatever the locale, so
    // "2.5" converts, while "2,5" and an empty text are a type mismatch.
    const double number = std::get<QByteArray>(cell).toDouble(&is_number);
    if (!is_number)
        refuse(type_mismatch, "Type mismatch", column);
    return number;
}

float Record::single(const QString& column) const
{
    return static_cast<float>(real(column));
}

std::int32_t Record::whole(const QString& column) const
{
    // Under the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double number = std::nearbyint(real(column));
    // The negated form also refuses NaN, for which every comparison is false. The check must
    // precede the cast, which is undefined out of range.
    if (!(number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()))
        refuse(overflow, "Overflow", column);
    return static_cast<std::int32_t>(number);
}

std::uint8_t Record::byte(const QString& column) const
{
    // The value is rounded before the range is checked: 255.4 gives 255, but 255.5 gives 256 and
    // overflows.
    const std::int32_t number = whole(column);
    if (!std::in_range<std::uint8_t>(number))
        refuse(overflow, "Overflow", column);
    return static_cast<std::uint8_t>(number);
}

bool Record::flag(const QString& column) const
{
    return real(column) != 0;
}

} // namespace zento
