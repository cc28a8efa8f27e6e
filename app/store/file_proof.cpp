#include "app/store/file_proof.h"

#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/store/data_strings.h"
#include "app/store/logger_columns.h"
#include "app/store/tag_file_formats.h"

#include <QCryptographicHash>

#include <algorithm>
#include <optional>

namespace zento {
namespace {

constexpr int engine_damage_text = 1819;
constexpr int table_missing_text = 1820;
constexpr int copy_lacks_table_text = 1821;
constexpr int row_missing_text = 1822;
constexpr int check_failed_text = 1863;

const char* const source = "Zento";

void add_cell(QCryptographicHash& hash, const Cell& cell)
{
    const char kind = char('0' + cell.index());
    hash.addData(QByteArrayView(&kind, 1));
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(whole), sizeof *whole));
    else if (const auto* real = std::get_if<double>(&cell))
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(real), sizeof *real));
    else if (const auto* text = std::get_if<QByteArray>(&cell)) {
        const qsizetype size = text->size();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.addData(*text);
    }
}

std::optional<double> number_in(const Cell& cell)
{
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        return double(*whole);
    if (const auto* real = std::get_if<double>(&cell))
        return *real;
    return std::nullopt;
}

bool same_value(const Cell& written, const Cell& read_back)
{
    const std::optional<double> number = number_in(written);
    return number ? number == number_in(read_back) : written == read_back;
}

/// The data strings of the downloads of every current format, each with the column of its check value.
std::vector<std::pair<QString, QString>> checked_strings()
{
    std::vector<std::pair<QString, QString>> strings{{times_column, times_check_column}};
    for (int channel = 1; channel <= max_channels; ++channel)
        strings.emplace_back(values_column(TYPE_VT9000, channel), values_check_column(TYPE_VT9000, channel));
    strings.emplace_back(values_column(TYPE_VT450_MK3, 1), values_check_column(TYPE_VT450_MK3, 1));
    return strings;
}

/// A page that the engine cannot tell from a free one, all zeros, passes its checks; the check values of the
/// readings find it.
void require_own_checks(const Record& record)
{
    static const std::vector<std::pair<QString, QString>> strings = checked_strings();
    for (const auto& [text, check] : strings) {
        if (!record.has_value(check))
            continue;
        const QByteArray stored = record.has_value(text) ? record.bytes(text) : QByteArray();
        if (!passes_check(stored, static_cast<std::int32_t>(record.whole(check))))
            throw Failure(database_damaged, source, resource_text(check_failed_text).arg(text));
    }
}

} // namespace

bool reads_back_as_written(const Record& written, const Record& read_back)
{
    for (const Record::Entry& entry : written.entries()) {
        const auto found = std::ranges::find_if(read_back.entries(), [&](const Record::Entry& other) {
            return other.column.compare(entry.column, Qt::CaseInsensitive) == 0;
        });
        if (found == read_back.entries().end() || !same_value(entry.value, found->value))
            return false;
    }
    return true;
}

QByteArray row_digest(const Record& record)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Record::Entry& entry : record.entries()) {
        hash.addData(entry.column.toUtf8());
        add_cell(hash, entry.value);
    }
    return hash.result();
}

FileProof FileProof::of(const Database& database)
{
    if (!database.is_whole())
        throw Failure(database_damaged, source, resource_text(engine_damage_text));

    if (!database.has_table(logger_table))
        throw Failure(database_table_missing, source, resource_text(table_missing_text).arg(logger_table));
    FileProof proof;
    for (const QString& table : {logger_table, comment_table, line_table, exact_table}) {
        if (!database.has_table(table))
            continue;
        Rows& rows = proof.tables_[table];
        for (const Record& record : database.select(table, database.columns(table))) {
            if (table == logger_table)
                require_own_checks(record);
            rows.emplace(record.id(), row_digest(record));
        }
    }
    return proof;
}

void FileProof::require_kept_in(const FileProof& later,
                                const std::set<std::pair<QString, std::int64_t>>& replaced) const
{
    for (const auto& [table, rows] : tables_) {
        const auto found = later.tables_.find(table);
        if (found == later.tables_.end())
            throw Failure(database_damaged, source, resource_text(copy_lacks_table_text).arg(table));

        // Ids may change when a file is compacted, so a row is looked for by its values alone.
        std::multiset<QByteArray> kept;
        for (const auto& [id, digest] : found->second)
            kept.insert(digest);
        for (const auto& [id, digest] : rows) {
            if (replaced.contains({table, id}))
                continue;
            const auto match = kept.find(digest);
            if (match == kept.end())
                throw Failure(database_damaged, source, resource_text(row_missing_text).arg(table));
            kept.erase(match);
        }
    }
}

} // namespace zento
