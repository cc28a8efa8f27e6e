/*
 * Ties named, typed columns to members in one ordered list, from which a table's columns, the row
 * to write and the conversions for reading are all taken. The typed methods end in custom(), which
 * appends a field with a value taken at that moment and a reader that refers to the member. So
 * record() gives what the members held when they were added, while read() and read_what_is_there()
 * assign to the members themselves.
 */
#include "app/store/row_layout.h"

#include "platform/failure_numbers.h"

#include <utility>

namespace zento {

Cell text_cell(const QString& text)
{
    return (text.isEmpty() ? empty_marker : text).toUtf8();
}

QString stored_text(const Record& record, const QString& column)
{
    QString text = record.text(column);
    // Every closing NUL goes, not just one: the marker alone reads back as empty, and an "A" with
    // two NULs behind it as "A".
    while (text.endsWith(empty_marker))
        text.chop(1);
    return text;
}

void RowLayout::text(const QString& name, QString& member, const TextRule& rule)
{
    // Blankness is judged on the trimmed text whatever the rule says, so three spaces are stored
    // as `when_blank`, while " A " keeps its spaces unless the rule trims.
    const QString trimmed = member.trimmed();
    custom({name, ColumnType::Memo},
           text_cell(trimmed.isEmpty() ? rule.when_blank
                     : rule.trimmed    ? trimmed
                                       : member),
           [&member, trim = rule.trimmed](const Record& record, const QString& column) {
               // The reader runs after this call, when `rule` may be a temporary that is gone, so
               // it holds a copy of the flag and refers only to the member.
               member = stored_text(record, column);
               if (trim)
                   member = member.trimmed();
           });
}

void RowLayout::flag(const QString& name, bool& member)
{
    custom({name, ColumnType::Boolean}, std::int64_t{member},
           [&member](const Record& record, const QString& column) { member = record.flag(column); });
}

void RowLayout::byte(const QString& name, int& member)
{
    add_whole(name, ColumnType::Byte, member);
}

void RowLayout::integer(const QString& name, int& member)
{
    add_whole(name, ColumnType::Integer, member);
}

void RowLayout::whole(const QString& name, std::int32_t& member)
{
    add_whole(name, ColumnType::Long, member);
}

void RowLayout::add_whole(const QString& name, ColumnType type, int& member)
{
    custom({name, type}, std::int64_t{member}, [&member, type](const Record& record, const QString& column) {
        member = type == ColumnType::Byte ? record.byte(column) : record.whole(column);
    });
}

void RowLayout::single(const QString& name, float& member)
{
    custom({name, ColumnType::Single}, double{member},
           [&member](const Record& record, const QString& column) { member = record.single(column); });
}

void RowLayout::real(const QString& name, double& member)
{
    custom({name, ColumnType::Double}, member,
           [&member](const Record& record, const QString& column) { member = record.real(column); });
}

void RowLayout::custom(Column column, Cell value, Reader read)
{
    fields_.push_back({std::move(column), std::move(value), std::move(read)});
}

void RowLayout::reserve(const QString& name, ColumnType type)
{
    custom({name, type}, {});
}

void RowLayout::reserve(const RowLayout& other)
{
    // Only the columns are taken over, without the other layout's values and readers, so reading
    // passes over them.
    for (const Field& field : other.fields_)
        custom(field.column, {});
}

std::vector<Column> RowLayout::columns() const
{
    std::vector<Column> columns;
    for (const Field& field : fields_)
        columns.push_back(field.column);
    return columns;
}

Record RowLayout::record() const
{
    std::vector<Record::Entry> entries;
    for (const Field& field : fields_) {
        const auto* whole = std::get_if<std::int64_t>(&field.value);
        // A Byte column takes 0 to 255: a member of 256 or -1 raises the failure here, before
        // there is a record to write.
        if (field.column.type == ColumnType::Byte && whole && !std::in_range<std::uint8_t>(*whole))
            throw Failure(overflow, "Database", "Overflow: " + field.column.name);
        if (!std::holds_alternative<std::monostate>(field.value))
            entries.push_back({field.column.name, field.value});
    }
    return {0, std::move(entries)};
}

void RowLayout::read(const Record& record) const
{
    for (const Field& field : fields_) {
        if (field.read)
            field.read(record, field.column.name);
    }
}

void RowLayout::read_what_is_there(const Record& record) const
{
    for (const Field& field : fields_) {
        try {
            // The failure is caught inside the loop, so a column of the wrong kind costs its own
            // member only and the later fields are still read.
            if (field.read && record.has_value(field.column.name))
                field.read(record, field.column.name);
        } catch (const Failure&) {
            continue;
        }
    }
}

} // namespace zento
