#pragma once

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/record.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace zento {

/// The numbers of the database failures that callers tell apart. Any other failure has the engine's own number.
enum DatabaseError : int {
    database_missing = 3024,
    database_wrong_password = 3031, ///< also a file that is no database of ours
    database_not_a_file = 3044,     ///< a folder, a link, a device or a pipe, which is never opened
    database_damaged = 3049,
    database_beyond_bounds = 3050, ///< a row larger than any file of ours holds
    database_table_missing = 3078,
    database_busy = 3260,           ///< another program holds the file, or changed it meanwhile
    database_foreign_schema = 3343, ///< opens, but holds more than the tables and columns of its format
};

/// Whether the failure says that the file's content is broken, rather than that it could not be got at just now.
bool is_damage(const Failure& failure);

enum class ColumnType { Memo, Boolean, Byte, Integer, Long, Single, Double };

struct Column {
    QString name;
    ColumnType type;
    int size = 0; ///< the most characters that a text may have; 0 for no limit
};

/// A table as `Database::create_table` makes it.
struct TableShape {
    QString table;
    std::vector<Column> columns;
    QString index;
    QString key;
};

/// One entry of a database's schema, as the engine keeps it.
struct SchemaObject {
    QString type;
    QString name;
    QString table;
    QString sql;
};

/// The first entry of the schema that is not one of the shapes' tables or indexes as `create_table` writes them,
/// with some or all of their columns; nothing when there is none. Reads only the texts, so it is safe on a schema
/// that the engine must not be given.
std::optional<QString> foreign_schema_entry(const std::vector<SchemaObject>& schema,
                                            const std::vector<TableShape>& shapes);

/// The failure that the engine's result code stands for.
Failure engine_failure(int code, const QString& message);

/// A database file from outside, held open from its check until it has been read: the checking process and the
/// engine are given this one file, so that a file that is put in its place meanwhile is never read; a file that
/// anyone but this account may write is given as a sealed copy in memory, so that what is written into it once it has
/// been checked is never read either.
class DatabaseFile {
public:
    /// Opens the file for reading, and copies it when others may write it. Raises the `Failure` of
    /// `Database::require_openable` for a file that is missing or is not a regular file; a link is never followed.
    explicit DatabaseFile(const QString& path);
    ~DatabaseFile();
    DatabaseFile(DatabaseFile&& other) noexcept;
    DatabaseFile& operator=(DatabaseFile&&) = delete;
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    const QString& path() const { return path_; }
    /// The file, or its copy.
    int descriptor() const { return descriptor_; }
    /// Of the file as it was when it was opened, before it was copied.
    const FileStamp& stamp() const { return stamp_; }
    /// Whether nothing has written to it since it was opened. A name that it gains or loses, as when another file is
    /// renamed over it, changes nothing in it.
    bool unchanged() const;
    /// Whether the file is still the one under its name, unchanged.
    bool still_in_place() const;

private:
    QString path_;
    int original_ = -1;
    int descriptor_ = -1;
    FileStamp stamp_;
    std::int64_t links_ = 0;
};

/// An open, password-protected database file. Whatever goes wrong raises a `Failure`.
///
/// The file is a SQLCipher database with the version-3 settings, under the raw key x'<SHA-256 of the password>'.
/// Values are always bound; table and column names come from the program alone.
class Database {
public:
    enum class Access { Read, Write, Create };

    Database(const QString& path, const QString& password, Access access);
    /// Reads the file that was checked, whatever now lies under its name.
    Database(const DatabaseFile& file, const QString& password);
    /// Works on the file that the descriptor holds open, whatever lies under its name meanwhile, with its journal in
    /// memory; `path` names it. The descriptor stays the caller's.
    Database(int descriptor, const QString& path, const QString& password, Access access);

    /// Opens the file for reading; nothing when the password is not its own.
    static std::optional<Database> try_password(const QString& path, const QString& password);
    static std::optional<Database> try_password(const DatabaseFile& file, const QString& password);

    /// Raises the `Failure` that opening the file would, for a file that is missing or is not a regular file, without
    /// opening it.
    static void require_openable(const QString& path);

    /// The rollback journal that an interrupted write leaves beside the file.
    static QString journal_path(const QString& path);

    const QString& path() const { return path_; }

    bool has_table(const QString& table) const;
    QStringList columns(const QString& table) const;

    /// Every row in stored order, with those of the named columns that the table has. No other column is read.
    std::vector<Record> select(const QString& table, const QStringList& columns) const;
    /// The whole row at a place in that order, counted from 0.
    std::optional<Record> record_at(const QString& table, int index) const;
    Record record(const QString& table, std::int64_t id) const;
    /// Reads every value of the table, which finds damage that counting would not. Returns the number of rows.
    int verify(const QString& table) const;
    /// Walks every page, those of the indexes too.
    bool is_sound() const;
    /// As `is_sound()`, and proves that every index agrees with its table, which finds a page that was lost or is
    /// stale although it reads without an error.
    bool is_whole() const;

    /// Makes a table whose `key` column is required and has a unique index.
    void create_table(const QString& table, const std::vector<Column>& columns, const QString& index,
                      const QString& key);
    void insert(const QString& table, const Record& values);
    void update(const QString& table, std::int64_t id, const Record& values);
    void remove(const QString& table, std::int64_t id);

    /// Makes all of the changes or, when they raise a failure, none.
    void transaction(const std::function<void()>& changes);
    /// Rebuilds the file without its unused pages.
    void compact();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    Database(const QString& path, Access access);
    Database(int descriptor, const QString& path, Access access);
    bool unlock(const QString& password);
    void require_table(const QString& table) const;

    struct DescriptorCloser {
        void operator()(const int* descriptor) const;
    };

    QString path_;
    /// The copy of the descriptor that the engine reads a `DatabaseFile` through, closed after the connection.
    std::unique_ptr<const int, DescriptorCloser> descriptor_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace zento
