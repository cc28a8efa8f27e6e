#pragma once

#include "platform/database.h"

#include <functional>
#include <vector>

namespace zento {

/// A text column never holds an empty text; this stands in for one, and reads back as empty.
inline const QString empty_marker = QString(QChar(u'\0'));

Cell text_cell(const QString& text);
/// The text of a column without the NULs that close it.
QString stored_text(const Record& record, const QString& column);

struct TextRule {
    bool trimmed = false; ///< both when written and when read
    QString when_blank = empty_marker;
};

inline const TextRule trimmed_text{.trimmed = true};

/// The columns of a table in order, each tied to the member that it holds. One such list serves to create the table,
/// to write a row and to read one. The members must outlive it.
class RowLayout {
public:
    using Reader = std::function<void(const Record& record, const QString& column)>;

    void text(const QString& name, QString& member, const TextRule& rule = {});
    void flag(const QString& name, bool& member);
    void byte(const QString& name, int& member);
    void integer(const QString& name, int& member);
    void whole(const QString& name, std::int32_t& member);
    void single(const QString& name, float& member);
    void real(const QString& name, double& member);

    /// A column with conversions of its own. Without a reader it is only written.
    void custom(Column column, Cell value, Reader read = {});
    /// A column that stays Null, or that the caller fills in.
    void reserve(const QString& name, ColumnType type);
    /// Reserves the columns of another layout.
    void reserve(const RowLayout& other);

    std::vector<Column> columns() const;
    /// The values that the members had when they were added. Raises a `Failure` for one that would not read back.
    Record record() const;

    /// Raises a `Failure` at the first column that is missing, Null or of the wrong kind.
    void read(const Record& record) const;
    /// Leaves the member of such a column as it is, and goes on.
    void read_what_is_there(const Record& record) const;

private:
    struct Field {
        Column column;
        Cell value;
        Reader read;
    };

    void add_whole(const QString& name, ColumnType type, int& member);

    std::vector<Field> fields_;
};

} // namespace zento
