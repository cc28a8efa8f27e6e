#pragma once

#include "platform/database.h"
#include "platform/dates.h"

#include <map>
#include <optional>
#include <set>

namespace zento {

struct TAG_FILE_CANDIDATE;

/// Rows of a table, by (table, id).
using RowIds = std::set<std::pair<QString, std::int64_t>>;

/// The data strings of the downloads of every family's formats, each with the column of its check value, as the
/// families' rows name them. A stored string that fails its check value is damage.
std::vector<std::pair<QString, QString>> checked_data_strings();

/// The tables whose rows have check values: those that hold downloads.
const QStringList& checked_row_tables();

/// The columns of the table of check values, a row for each row of the others: the row's check value, its table, and
/// the issue time and serial number of its download, by which the opener finds those of one download.
std::vector<Column> check_table_columns();
inline const QString check_index = QStringLiteral("Row_Check_Index");
inline const QString row_check_column = QStringLiteral("Row_Check");

/// Every row of a tag file, each as a digest of all of its values, taken once the engine has found every page and
/// index whole. With it a save proves, before it changes a file, that the file holds all it seems to; and, of the
/// copy that is to replace it, that every earlier row is still there and reads the same.
class FileProof {
public:
    struct Row {
        QByteArray digest;
        Record check; ///< its row in the table of check values
    };
    /// The rows of one table, by id.
    using Rows = std::map<std::int64_t, Row>;

    /// Raises a `Failure` that counts as damage when the engine finds a fault, a row cannot be read, a stored data
    /// string of any download fails its own check value, or a row is missing, extra or different by the file's
    /// check values. A file of an earlier version has none, and is proven without them.
    static FileProof of(const Database& database);
    /// As `of(database)`, and every download of the format must open as the opener opens it, exact readings included.
    static FileProof of(const Database& database, const TAG_FILE_CANDIDATE& format);

    /// Raises a `Failure` that counts as damage when `later` lacks a row of this file, or holds it changed. The rows
    /// in `replaced` (table, id) are left out: the change replaces them.
    void require_kept_in(const FileProof& later, const RowIds& replaced) const;

    const std::map<QString, Rows>& tables() const { return tables_; }

private:
    static FileProof prove(const Database& database, const std::optional<TAG_FILE_CANDIDATE>& format);

    std::map<QString, Rows> tables_;
};

/// Gives the changed copy of a file that `before` proved the check values of its rows as they are now: `changed`
/// (table, id) are the rows that the change removed or rewrote. A file of an earlier version gains them here.
void seal_rows(Database& copy, const FileProof& before, const RowIds& changed);

/// The rows of one download, each where the download has one. Such a row is missing, extra or different by the
/// file's check values unless it is exactly the one of its table that they name for the download (none when they
/// name none). True of a file without check values.
struct DownloadRow {
    QString table;
    std::optional<Record> row;
};
bool rows_agree_with_checks(const Database& database, DayNumber issued, const QString& serial_no,
                            const std::vector<DownloadRow>& rows);

/// Whether a row read back holds every value that was written, as the engine keeps it.
bool reads_back_as_written(const Record& written, const Record& read_back);

/// The digest by which the proof knows a row: all of its values, whatever its id.
QByteArray row_digest(const Record& record);

} // namespace zento
