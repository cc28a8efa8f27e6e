/*
 * Takes a digest of each row in the tables that hold downloads and compares it with the check
 * values in the same file, with the rows of a later copy, or with the rows of one download.
 * prove() goes from the engine's own page check to the rows, then to their check values and, when
 * given a format, to opening the downloads. The resulting proof is what require_kept_in() and
 * seal_rows() work from, so it has to be taken before the file is changed. Stored check values are
 * digests from row_digest(), so changing what goes into that digest makes existing files read as
 * damaged.
 */
#include "app/store/file_proof.h"

#include "app/core/families/family_rows.h"
#include "app/core/texts.h"
#include "app/store/data_strings.h"
#include "app/store/exact_readings.h"
#include "app/store/in_parallel.h"
#include "app/store/legacy_record.h"
#include "app/store/logger_columns.h"
#include "app/store/multi_reader.h"
#include "app/store/store_texts.h"
#include "app/store/tag_file_formats.h"
#include "platform/digest.h"

#include <algorithm>
#include <optional>

namespace zento {
namespace {

constexpr int engine_damage_text = 1819;
constexpr int table_missing_text = 1820;
constexpr int copy_lacks_table_text = 1821;
constexpr int row_missing_text = 1822;
constexpr int row_unchecked_text = 1940;
constexpr int check_without_row_text = 1941;
constexpr int download_does_not_open_text = 1942;

const char* const source = "Zento";
// Makes legacy_start_column() answer with the name used from version 2 on, "Start_DateTime".
constexpr int legacy_version = 2;
/// Stands in a row's digest for a text that is given by its own digest.
constexpr QByteArrayView large_text_kind = "L";

const QString check_table_column = QStringLiteral("Table_Name");
const QString check_serial_column = QStringLiteral("Serial_No");

void add_cell(Digest& hash, const Cell& cell)
{
    // The kind of value goes in first, as the digit of its place in the variant, so that a whole 1
    // and a real 1.0, or an empty cell and an empty text, do not digest alike. Reordering the
    // variant would change the digests.
    const char kind = char('0' + cell.index());
    hash.add(QByteArrayView(&kind, 1));
    // Numbers go in by their bytes in memory, so a real 0.0 and -0.0 have different digests
    // although they compare equal.
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        hash.add(QByteArrayView(reinterpret_cast<const char*>(whole), sizeof *whole));
    else if (const auto* real = std::get_if<double>(&cell))
        hash.add(QByteArrayView(reinterpret_cast<const char*>(real), sizeof *real));
    else if (const auto* text = std::get_if<QByteArray>(&cell)) {
        // The length goes in before the text, so that the end of one text cannot pass for the
        // start of the column name that is hashed after it.
        const qsizetype size = text->size();
        hash.add(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
        hash.add(*text);
    }
}

// Brings whole and real numbers to one type for comparison; text and empty cells give no number.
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
    // A written number is compared by value, so a whole 5 that a Double column returns as 5.0
    // still matches. If the cell read back holds no number, the comparison fails. Text and empty
    // cells must match in kind as well as in value.
    const std::optional<double> number = number_in(written);
    return number ? number == number_in(read_back) : written == read_back;
}

// Looks a column up without regard to case, and gives an empty cell where the record has no such
// column.
Cell cell_of(const Record& record, const QString& column)
{
    for (const Record::Entry& entry : record.entries()) {
        if (entry.column.compare(column, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return {};
}

/// The row of the table of check values that stands for a row: its digest, and the key of its download.
Record check_row_of(const QString& table, const Record& row, const QByteArray& digest)
{
    // The older tags' downloads, and the earliest 1-Wire ones, are known by their start.
    const QString issued = row.has_column(issued_column) ? issued_column : legacy_start_column(legacy_version);
    const QString serial = row.has_column(check_serial_column) ? check_serial_column : legacy_serial_column;
    // The digest is kept as upper-case hex, two digits a byte. rows_agree_with_checks() builds the
    // same form to compare with, so the two must change together.
    return Record(0, {{row_check_column, digest.toHex().toUpper()},
                      {check_table_column, table.toUtf8()},
                      {issued_column, cell_of(row, issued)},
                      {check_serial_column, cell_of(row, serial)}});
}

/// A page that the engine cannot tell from a free one, all zeros, passes its checks; the check values of the
/// readings find it.
void require_own_checks(const Record& record)
{
    static const std::vector<std::pair<QString, QString>> strings = checked_data_strings();
    for (const auto& [text, check] : strings) {
        // Rows without a stored check value for this string are passed over, which lets one list
        // serve the formats of every family.
        if (!record.has_value(check))
            continue;
        // A check value whose string is gone is tested against empty bytes and not skipped, so
        // that a lost string is noticed.
        const QByteArray stored = record.has_value(text) ? record.bytes(text) : QByteArray();
        if (!passes_check(stored, static_cast<std::int32_t>(record.whole(check))))
            throw Failure(database_damaged, source, resource_text(store_text::check_failed).arg(text));
    }
}

// Matches the issue time exactly, with no tolerance, which works because check_row_of() copies the
// cell unchanged. A row without a serial number belongs to no download.
bool is_download_of(const Record& row, DayNumber issued, const QString& serial_no)
{
    try {
        return number_in(cell_of(row, issued_column)) == issued && row.has_value(check_serial_column) &&
               stored_text(row, check_serial_column) == serial_no;
    } catch (const Failure&) {
        // A key that cannot be read means no match here; the callers then act as if the download
        // had no such row.
        return false;
    }
}

/// A row of each table and its check value must stand for each other, one for one.
void require_rows_checked(const Database& database, const std::map<QString, FileProof::Rows>& tables)
{
    // A multiset, because equal rows have equal digests and each still needs a check value of its
    // own. With two equal rows and one check value, the first row claims it and the second fails.
    std::multiset<std::pair<QByteArray, QByteArray>> unclaimed;
    for (const Record& check : database.select(check_table, {check_table_column, row_check_column})) {
        if (!check.has_value(check_table_column) || !check.has_value(row_check_column))
            throw Failure(database_damaged, source, resource_text(check_without_row_text));
        unclaimed.emplace(check.bytes(check_table_column), check.bytes(row_check_column));
    }
    for (const auto& [table, rows] : tables) {
        for (const auto& [id, row] : rows) {
            const auto found = unclaimed.find({table.toUtf8(), row.check.bytes(row_check_column)});
            if (found == unclaimed.end())
                throw Failure(database_damaged, source, resource_text(row_unchecked_text).arg(table));
            // Erasing by iterator takes away one entry; erasing by value would take all equal ones
            // and leave the next equal row unchecked.
            unclaimed.erase(found);
        }
    }
    // What is left over stands for a row that is no longer in its table, so a removed row is found
    // as well as a changed one.
    if (!unclaimed.empty())
        throw Failure(database_damaged, source, resource_text(check_without_row_text));
}

/// Every download opens as the opener opens it, its exact readings included.
void require_downloads_open(const std::vector<Record>& records, const std::vector<Record>& exact_rows,
                            const TAG_FILE_CANDIDATE& format)
{
    // Formats outside the current families, and version 1 files with the old temperature log, are
    // not opened here; for them the proof rests on the digests and check values.
    if (!is_current_family(format.logger_type) || (has_old_temperature_log(format) && format.file_version == 1))
        return;
    for (const Record& record : records) {
        // Whatever stops a download from opening, the failed check below included, leaves as one
        // kind of damage with the first failure's description inside it.
        try {
            const std::unique_ptr<Logger> logger = logger_from_record(record, format);
            const DayNumber issued = logger->log_summary().issued;
            const QString serial_no = logger->Serial_No.trimmed();
            std::optional<Record> exact_row;
            // The exact readings lie in a table of their own and are tied to the download by issue
            // time and serial number. A download without such a row goes on with none.
            if (const auto found = std::ranges::find_if(
                    exact_rows, [&](const Record& row) { return is_download_of(row, issued, serial_no); });
                found != exact_rows.end())
                exact_row = *found;
            StoredDownload stored = read_stored_download(*logger, record, exact_row, format);
            if (!stored.intact)
                throw Failure(database_damaged, source, resource_text(store_text::check_failed).arg(logger_table));
            // The decoded readings are not used afterwards; the call is made for the failure it
            // raises when they do not decode.
            decode_readings(record, std::move(stored.exact), *logger, format, stored.count);
        } catch (const Failure& failure) {
            throw Failure(database_damaged, source,
                          resource_text(download_does_not_open_text).arg(failure.description()));
        }
    }
}

} // namespace

FileProof FileProof::prove(const Database& database, const std::optional<TAG_FILE_CANDIDATE>& format)
{
    // Comes first, since everything below reads rows through the pages and indexes that this
    // checks.
    if (!database.is_whole())
        throw Failure(database_damaged, source, resource_text(engine_damage_text));

    // The one table that must exist. Its absence has a failure number of its own, apart from
    // damage, while the other tables are simply passed over when missing.
    if (!database.has_table(logger_table))
        throw Failure(database_table_missing, source, resource_text(table_missing_text).arg(logger_table));
    FileProof proof;
    std::vector<Record> downloads;
    std::vector<Record> exact_rows;
    for (const QString& table : checked_row_tables()) {
        if (!database.has_table(table))
            continue;
        // Makes an entry even for a table without rows, so that require_kept_in() also notices
        // when an empty table is lost.
        Rows& rows = proof.tables_[table];
        std::vector<Record> records = database.select(table, database.columns(table));
        for (const Record& record : records) {
            if (table == logger_table)
                require_own_checks(record);
            const QByteArray digest = row_digest(record);
            rows.emplace(record.id(), Row{digest, check_row_of(table, record, digest)});
        }
        // The records are moved only after the loop above has digested them, and are kept only
        // when the downloads are to be opened, since their data strings can be large.
        if (format && table == logger_table)
            downloads = std::move(records);
        else if (format && table == exact_table)
            exact_rows = std::move(records);
    }
    // Has to wait until all tables are read, because a check value that no row claims counts as
    // damage.
    if (database.has_table(check_table))
        require_rows_checked(database, proof.tables_);
    if (format)
        require_downloads_open(downloads, exact_rows, *format);
    return proof;
}

std::vector<std::pair<QString, QString>> checked_data_strings()
{
    // The times string is not named by the families' rows, so it is put in by hand.
    std::vector<std::pair<QString, QString>> strings{{times_column, times_check_column}};
    for (const FamilyRow* family : family_rows()) {
        const StoreRow& store = family->store;
        // A family whose row gives no column name for values contributes no strings.
        if (!store.values.before)
            continue;
        // The widest model decides: a family with models of 2 and 4 channels gives the strings of
        // channels 1 to 4.
        int channels = 0;
        for (const ModelRow& model : family->models)
            channels = std::max(channels, model.most_channels());
        for (int channel = 1; channel <= channels; ++channel) {
            std::pair<QString, QString> string{store.values.of(channel), store.values_check.of(channel)};
            // Families can name the same columns; keeping one pair saves checking a string twice
            // in each row.
            if (std::ranges::find(strings, string) == strings.end())
                strings.push_back(std::move(string));
        }
    }
    return strings;
}

const QStringList& checked_row_tables()
{
    // prove() and seal_rows() both walk this list. A table added to it would fail the proof of
    // files that already have check values, because its rows have none there.
    static const QStringList tables{logger_table, comment_table, line_table, exact_table};
    return tables;
}

std::vector<Column> check_table_columns()
{
    // These are the columns that check_row_of() fills, so the names and kinds of value have to
    // agree with it.
    return {{row_check_column, ColumnType::Memo},
            {check_table_column, ColumnType::Memo},
            {issued_column, ColumnType::Double},
            {check_serial_column, ColumnType::Memo}};
}

// Goes by the written columns alone: extra columns in the row read back are ignored, but a written
// column that is missing there fails even if its value was empty.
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

// Hashes column names and values in the order of the record's entries, so the same values in
// another order give another digest. A text of 65535 bytes goes in directly, one of 65536 by its
// own digest. That limit is therefore part of the stored form and cannot be tuned without
// invalidating check values.
QByteArray row_digest(const Record& record)
{
    // The data strings of a download run to megabytes, and are digested each on a thread of its own.
    constexpr qsizetype large_text = qsizetype{64} * 1024;
    const std::vector<Record::Entry>& entries = record.entries();
    // Points into the record's entries, which stay unchanged until the digest is done.
    std::vector<const QByteArray*> large;
    for (const Record::Entry& entry : entries) {
        if (const auto* text = std::get_if<QByteArray>(&entry.value); text && text->size() >= large_text)
            large.push_back(text);
    }
    // Sized before the threads start, so that each part writes only its own element and no lock is
    // needed.
    std::vector<QByteArray> large_digests(large.size());
    in_parallel(large.size(), [&](std::size_t part) {
        Digest text;
        text.add(*large[part]);
        large_digests[part] = text.result();
    });

    Digest hash;
    std::size_t next_large = 0;
    for (const Record::Entry& entry : entries) {
        hash.add(entry.column.toUtf8());
        // `large` was filled in the order of the entries, so one running index is enough.
        // Comparing addresses picks out exactly the texts digested above, without testing sizes
        // again.
        if (next_large < large.size() && std::get_if<QByteArray>(&entry.value) == large[next_large]) {
            hash.add(large_text_kind);
            hash.add(large_digests[next_large++]);
        } else {
            add_cell(hash, entry.value);
        }
    }
    return hash.result();
}

FileProof FileProof::of(const Database& database)
{
    return prove(database, std::nullopt);
}

FileProof FileProof::of(const Database& database, const TAG_FILE_CANDIDATE& format)
{
    return prove(database, format);
}

// Looks only for losses: rows that `later` has in addition pass, since adding them is what a save
// does. The ids in `replaced` are those of this earlier file.
void FileProof::require_kept_in(const FileProof& later, const RowIds& replaced) const
{
    for (const auto& [table, rows] : tables_) {
        const auto found = later.tables_.find(table);
        if (found == later.tables_.end())
            throw Failure(database_damaged, source, resource_text(copy_lacks_table_text).arg(table));

        // Ids may change when a file is compacted, so a row is looked for by its values alone.
        std::multiset<QByteArray> kept;
        for (const auto& [id, row] : found->second)
            kept.insert(row.digest);
        for (const auto& [id, row] : rows) {
            if (replaced.contains({table, id}))
                continue;
            const auto match = kept.find(row.digest);
            if (match == kept.end())
                throw Failure(database_damaged, source, resource_text(row_missing_text).arg(table));
            // Each later row can answer for one earlier row, so two equal rows must both still be
            // there.
            kept.erase(match);
        }
    }
}

// Brings check values up to date by difference. Without a check table, one is made and filled from
// the proof for the unchanged rows; with one, only the check values of changed rows are removed.
// The last loop then adds those of new and rewritten rows in both cases. Rows are matched to the
// proof by id, so this must run before anything renumbers them.
void seal_rows(Database& copy, const FileProof& before, const RowIds& changed)
{
    const bool had_checks = copy.has_table(check_table);
    std::map<QByteArray, std::int64_t> checks;
    if (had_checks) {
        for (const Record& check : copy.select(check_table, {row_check_column}))
            checks.emplace(check.bytes(row_check_column), check.id());
    } else {
        copy.create_table(check_table, check_table_columns(), check_index, row_check_column);
    }

    for (const auto& [table, rows] : before.tables()) {
        for (const auto& [id, row] : rows) {
            const bool gone = changed.contains({table, id});
            // An unchanged row keeps the check value already worked out in the proof, without
            // being read or digested again.
            if (!had_checks && !gone)
                copy.insert(check_table, row.check);
            else if (had_checks && gone) {
                if (const auto found = checks.find(row.check.bytes(row_check_column)); found != checks.end())
                    copy.remove(check_table, found->second);
            }
        }
    }

    for (const QString& table : checked_row_tables()) {
        if (!copy.has_table(table))
            continue;
        const auto proven = before.tables().find(table);
        // Selecting no columns fetches the ids alone; whole rows, with their long data strings,
        // are read only where a new check value is due.
        for (const Record& stub : copy.select(table, {})) {
            // A removed row does not turn up in this loop and so gets no new check value. A
            // rewritten row does, and so does a new row that took over a removed one's id, because
            // that id is in `changed`.
            const bool known = proven != before.tables().end() && proven->second.contains(stub.id());
            if (known && !changed.contains({table, stub.id()}))
                continue;
            const Record row = copy.record(table, stub.id());
            copy.insert(check_table, check_row_of(table, row, row_digest(row)));
        }
    }
}

bool rows_agree_with_checks(const Database& database, DayNumber issued, const QString& serial_no,
                            const std::vector<DownloadRow>& rows)
{
    if (!database.has_table(check_table))
        return true;
    try {
        const std::vector<Record> checks =
            database.select(check_table, {row_check_column, check_table_column, issued_column, check_serial_column});
        for (const DownloadRow& stored : rows) {
            std::vector<QByteArray> named;
            for (const Record& check : checks) {
                // A check row without a value still counts, as empty bytes that equal no digest,
                // so it cannot slip by unnoticed.
                if (check.has_value(check_table_column) && check.bytes(check_table_column) == stored.table.toUtf8() &&
                    is_download_of(check, issued, serial_no))
                    named.push_back(check.has_value(row_check_column) ? check.bytes(row_check_column) : QByteArray());
            }
            // A stored row needs exactly one check value, equal to its digest; two that name the
            // download fail even if one of them fits. Where the download has no row, there must be
            // none.
            const bool agrees = stored.row
                                    ? named.size() == 1 && named.front() == row_digest(*stored.row).toHex().toUpper()
                                    : named.empty();
            if (!agrees)
                return false;
        }
        return true;
    } catch (const Failure&) {
        // Check values that cannot be read count as disagreement, so the caller gets an answer and
        // not a failure.
        return false;
    }
}

} // namespace zento
