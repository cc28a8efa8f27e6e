#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace zento {

/// A stored value: Null, a whole number, a real number, or a text as UTF-8 in which NUL is a character like any other.
using Cell = std::variant<std::monostate, std::int64_t, double, QByteArray>;

/// One row of a table. Column names are matched ignoring case.
///
/// The typed readers raise a `Failure` for a missing column, a Null and a value that cannot be converted.
class Record {
public:
    struct Entry {
        QString column;
        Cell value;
    };

    Record() = default;
    Record(std::int64_t id, std::vector<Entry> entries) : id_(id), entries_(std::move(entries)) {}

    /// Names the row in Database::update() and Database::remove().
    std::int64_t id() const { return id_; }
    const std::vector<Entry>& entries() const { return entries_; }

    void set(const QString& column, Cell value);

    bool has_column(const QString& column) const;
    /// False also for a missing column.
    bool has_value(const QString& column) const;

    QByteArray bytes(const QString& column) const;
    QString text(const QString& column) const;
    double real(const QString& column) const;
    float single(const QString& column) const;
    std::int32_t whole(const QString& column) const;
    std::uint8_t byte(const QString& column) const;
    bool flag(const QString& column) const;

private:
    const Cell* find(const QString& column) const;
    const Cell& value_of(const QString& column) const;

    std::int64_t id_ = 0;
    std::vector<Entry> entries_;
};

} // namespace zento
