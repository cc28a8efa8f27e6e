/*
 * Opens password-protected SQLite files and reads and writes their tables as records. A file is
 * reached by its path or through the descriptor of a DatabaseFile, which holds either the file
 * itself or a sealed copy in memory. The password is applied right after opening, before a table
 * is touched. Queries run through Statement, which turns engine codes into Failure. The schema
 * check compares stored SQL with text from the same helpers that create_table uses, so a change to
 * their wording also changes which existing files are accepted.
 */
#include "platform/database.h"

#include "platform/engine_settings.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace zento {
namespace {

const char* const source = "Database";

[[noreturn]] void raise_failure(sqlite3* connection, int code)
{
    throw engine_failure(code, QString::fromUtf8(sqlite3_errmsg(connection)));
}

/// Brackets, because the engine takes an unknown name in double quotes for a text.
QString quoted(const QString& name)
{
    return '[' + name + ']';
}

const QString not_null = QStringLiteral(" NOT NULL");

QString column_and_type(const Column& column)
{
    // Indexed by the value of the column type, so the order here must follow that enumeration.
    constexpr const char* type_names[] = {"TEXT", "BOOLEAN", "TINYINT", "SMALLINT", "INTEGER", "FLOAT", "DOUBLE"};
    return quoted(column.name) + ' ' + type_names[static_cast<int>(column.type)];
}

QString size_check(const Column& column, const QString& size)
{
    return " CHECK (length(" + quoted(column.name) + ") <= " + size + ')';
}

// A TEXT key named Id with size 20 gives "[Id] TEXT CHECK (length([Id]) <= 20) NOT NULL"; size 0
// leaves the check out. declares_column reads the parts back in this order.
QString declaration(const Column& column, bool is_key)
{
    return column_and_type(column) + (column.size > 0 ? size_check(column, QString::number(column.size)) : "") +
           (is_key ? not_null : "");
}

QString table_sql(const QString& table, const QStringList& declarations)
{
    return "CREATE TABLE " + quoted(table) + " (" + declarations.join(", ") + ')';
}

QString index_sql(const TableShape& shape)
{
    return "CREATE UNIQUE INDEX " + quoted(shape.index) + " ON " + quoted(shape.table) + " (" + quoted(shape.key) + ')';
}

/// Whether a declaration is that of one of the columns, as `create_table` writes it, with any size. `unseen` holds the
/// columns not declared yet, by name, so that none is declared twice.
bool declares_column(const QString& text, const TableShape& shape, QHash<QString, const Column*>& unseen)
{
    static const QRegularExpression any_size("^ CHECK \\(length\\(\\[[^\\]]*\\]\\) <= ([0-9]{1,9})\\)");
    const qsizetype name_end = text.indexOf(']');
    if (!text.startsWith('[') || name_end < 0)
        return false;
    // Taking the entry out makes a second declaration of the same column find null and fail, just
    // as an unknown name does.
    const Column* column = unseen.take(text.mid(1, name_end - 1));
    if (!column)
        return false;
    const QString start = column_and_type(*column);
    if (!text.startsWith(start))
        return false;
    QString rest = text.mid(start.size());
    if (const QRegularExpressionMatch size = any_size.match(rest); size.hasMatch()) {
        // The pattern lets any name stand inside length(), so the text is generated again for this
        // column: a check on [B] in the declaration of [A] is refused here.
        if (!rest.startsWith(size_check(*column, size.captured(1))))
            return false;
        rest = rest.mid(size.capturedLength());
    }
    // NOT NULL is accepted on the key column alone, and a key declared without it passes too.
    return rest.isEmpty() || (column->name == shape.key && rest == not_null);
}

bool is_shape_table(const SchemaObject& object, const TableShape& shape)
{
    if (object.type != "table" || object.name != shape.table || object.table != shape.table)
        return false;
    const QString start = "CREATE TABLE " + quoted(shape.table) + " (";
    if (!object.sql.startsWith(start) || !object.sql.endsWith(')'))
        return false;
    QHash<QString, const Column*> unseen;
    for (const Column& column : shape.columns)
        unseen.insert(column.name, &column);
    // No name of ours holds a comma or a bracket, so the declarations split where `create_table` joined them.
    const QStringList declarations = object.sql.mid(start.size()).chopped(1).split(", ");
    // Columns still left in unseen are no obstacle, so a table that lacks some of the shape's
    // columns is accepted; select leaves such columns out.
    return std::ranges::all_of(declarations, [&](const QString& text) { return declares_column(text, shape, unseen); });
}

bool is_shape_index(const SchemaObject& object, const TableShape& shape)
{
    return object.type == "index" && object.name == shape.index && object.table == shape.table &&
           object.sql == index_sql(shape);
}

// One prepared statement, finalized at the end of its scope. Parameters are bound in the order of
// their question marks before the first step.
class Statement {
public:
    Q_DISABLE_COPY_MOVE(Statement)

    Statement(sqlite3* connection, const QString& sql) : connection_(connection)
    {
        // The engine leaves the statement null when preparing fails, so nothing leaks although the
        // destructor does not run after a throw from here.
        check(sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }

    /// Binds the next parameter. A text must outlive the statement.
    Statement& bind(const Cell& value)
    {
        // Parameters count from 1. An empty cell matches none of the branches below and stays
        // unbound, which SQLite reads as Null, but the counter has moved on, so the values after
        // it keep their places.
        const int index = ++bound_;
        if (const auto* text = std::get_if<QByteArray>(&value)) {
            const auto size = static_cast<sqlite3_uint64>(text->size());
            check(sqlite3_bind_text64(statement_, index, text->constData(), size, SQLITE_STATIC, SQLITE_UTF8));
        } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            check(sqlite3_bind_int64(statement_, index, *whole));
        } else if (const auto* real = std::get_if<double>(&value)) {
            // The engine would store NaN as Null, and a Null makes its record unreadable.
            check(std::isnan(*real) ? sqlite3_bind_text(statement_, index, "nan", -1, SQLITE_STATIC)
                                    : sqlite3_bind_double(statement_, index, *real));
        }
        return *this;
    }

    Statement& bind(const Record& values)
    {
        // quoted_columns walks the same entries in the same order, which keeps column names and
        // values paired in insert and update.
        for (const Record::Entry& entry : values.entries())
            bind(entry.value);
        return *this;
    }

    /// True while there is a row.
    bool step()
    {
        const int code = sqlite3_step(statement_);
        // This is how the cipher reports a page that fails its authentication.
        if (code == SQLITE_ERROR)
            throw Failure(database_damaged, source, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
        if (code != SQLITE_ROW && code != SQLITE_DONE)
            raise_failure(connection_, code);
        return code == SQLITE_ROW;
    }

    QStringList names() const
    {
        QStringList names;
        for (int column = 0; column < sqlite3_column_count(statement_); ++column)
            names << QString::fromUtf8(sqlite3_column_name(statement_, column));
        return names;
    }

    /// The remaining rows of a query whose first column is the row id.
    std::vector<Record> records()
    {
        const QStringList columns = names();
        std::vector<Record> records;
        while (step()) {
            std::vector<Record::Entry> entries;
            entries.reserve(static_cast<std::size_t>(columns.size()));
            // Column 0 is the row id and goes into the record itself, so a query that puts
            // something else first would lose that value.
            for (int column = 1; column < columns.size(); ++column)
                entries.push_back({columns[column], cell(column)});
            records.emplace_back(sqlite3_column_int64(statement_, 0), std::move(entries));
        }
        return records;
    }

    Cell cell(int column) const
    {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(statement_, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, column);
        default:
            // Texts and blobs both come back as bytes, and a NaN that bind stored arrives here as
            // the text "nan". The pointer is fetched before the length, the order in which SQLite
            // keeps the two consistent. An empty blob gives a null pointer, from which QByteArray
            // makes an empty array.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            return QByteArray(text, sqlite3_column_bytes(statement_, column));
        }
    }

private:
    void check(int code) const
    {
        if (code != SQLITE_OK)
            raise_failure(connection_, code);
    }

    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

void execute(sqlite3* connection, const QString& sql)
{
    // The engine compiles the first statement of the text and no more, so each call must hold a
    // single one. One step runs a statement that returns no rows to its end.
    Statement(connection, sql).step();
}

bool holds(sqlite3* connection, const QString& table, const char* column)
{
    // With a null column the engine looks for the table alone.
    return sqlite3_table_column_metadata(connection, "main", table.toUtf8().constData(), column, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

QStringList quoted_columns(const Record& values)
{
    QStringList names;
    for (const Record::Entry& entry : values.entries())
        names << quoted(entry.column);
    return names;
}

} // namespace

Failure engine_failure(int code, const QString& message)
{
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    const bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    // Conditions that have a number of their own in the program get it here; any other engine code
    // is passed on unchanged as the failure's number.
    return Failure(damaged                 ? database_damaged
                   : busy                  ? database_busy
                   : code == SQLITE_TOOBIG ? database_beyond_bounds
                                           : code,
                   source, message);
}

// Names the first object that no shape accounts for, for example "trigger 'T'". A table or index
// that a shape describes but the schema lacks is not reported, so an empty schema passes.
std::optional<QString> foreign_schema_entry(const std::vector<SchemaObject>& schema,
                                            const std::vector<TableShape>& shapes)
{
    for (const SchemaObject& object : schema) {
        const bool known = std::ranges::any_of(shapes, [&](const TableShape& shape) {
            return is_shape_table(object, shape) || is_shape_index(object, shape);
        });
        if (!known)
            return object.type + " '" + object.name + "'";
    }
    return std::nullopt;
}

bool is_damage(const Failure& failure)
{
    return failure.number() == database_damaged || failure.number() == database_table_missing;
}

namespace {

/// Copies a part of a file; false with `errno` set when it could not.
bool copy_range(int from, int to, off_t begin, off_t end, char* buffer, std::size_t chunk)
{
    for (off_t offset = begin; offset < end;) {
        const ssize_t got = ::pread(from, buffer, std::min<std::size_t>(chunk, std::size_t(end - offset)), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        // The file has become shorter than expected. The copy keeps its full length, with zeros
        // for the rest.
        if (got == 0)
            return true;
        // A write may take fewer bytes than offered: if 600 of 1000 are written, the next round
        // puts the other 400 at offset + 600.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::pwrite(to, buffer + done, std::size_t(got - done), offset + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
        offset += got;
    }
    return true;
}

/// A copy of the file in memory that no one can change, or -1 with `errno` set. What the file leaves unwritten takes
/// no memory in the copy either, so that a vast empty file costs nothing.
int sealed_copy(int descriptor, off_t size)
{
    const int copy = static_cast<int>(::syscall(SYS_memfd_create, "zento-checked", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (copy < 0)
        return -1;
    constexpr std::size_t chunk = 1 << 20;
    const std::unique_ptr<char[]> buffer(new char[chunk]);
    // Setting the full length first lets skipped holes read as zeros, and it has to happen before
    // the seals forbid growing.
    bool copied = ::ftruncate(copy, size) == 0;
    for (off_t offset = 0; copied && offset < size;) {
        // Finds the next written stretch. ENXIO means that nothing but a hole follows; after any
        // other error the rest is copied as data. In a 1 MiB file with only its first 4096 bytes
        // written, the first round copies those and the second one stops here.
        off_t data = ::lseek(descriptor, offset, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break;
        if (data < 0)
            data = offset;
        off_t hole = ::lseek(descriptor, data, SEEK_HOLE);
        if (hole < 0 || hole > size)
            hole = size;
        copied = copy_range(descriptor, copy, data, hole, buffer.get(), chunk);
        // Moves ahead by at least one byte even if the hole is found no further on than the data,
        // so the loop ends although the file may be changing.
        offset = std::max(hole, data + 1);
    }
    // The seals come after the last write, since they refuse any further one; the last of them
    // forbids changing the set of seals.
    if (!copied || ::fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        // Kept aside because close may overwrite errno, which the caller reads.
        const int error = errno;
        ::close(copy);
        errno = error;
        return -1;
    }
    return copy;
}

} // namespace

DatabaseFile::DatabaseFile(const QString& path) : path_(path)
{
    check_file_fault(FileOperation::Read, path);
    // A pipe would wait for a writer; a device or a folder is never a file of ours.
    original_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (original_ < 0) {
        const int error = errno;
        // If the file has appeared in the meantime, require_openable returns and the system's
        // error is thrown below.
        if (error == ENOENT)
            Database::require_openable(path);
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link.
        if (error == ELOOP)
            throw Failure(database_not_a_file, source, "'" + path + "' is not a regular file.");
        throw Failure(error, source, QString::fromLocal8Bit(std::strerror(error)) + ": " + path);
    }
    struct stat status;
    // Stamp and type are taken from the descriptor, so they describe the file that was opened,
    // whatever the path leads to by now.
    const std::optional<FileStamp> stamp = file_stamp(original_);
    // The destructor does not run when the constructor throws, so the descriptor is closed by hand
    // here and after a failed copy.
    if (::fstat(original_, &status) != 0 || !S_ISREG(status.st_mode) || !stamp) {
        ::close(original_);
        throw Failure(database_not_a_file, source, "'" + path + "' is not a regular file.");
    }
    stamp_ = *stamp;
    links_ = std::int64_t(status.st_nlink);
    descriptor_ = original_;
    // Whoever else may write the file could change it once it has been checked: what is checked and read is then a
    // copy that was taken after the stamp, so that a write while it is taken shows as one while the file is checked.
    // A file that only this account may write, as every file that the program saves, is read as it is.
    if (status.st_uid == ::geteuid() && !(status.st_mode & (S_IWGRP | S_IWOTH)))
        return;
    descriptor_ = sealed_copy(original_, status.st_size);
    if (descriptor_ < 0) {
        const int error = errno;
        ::close(original_);
        throw Failure(error, source, QString::fromLocal8Bit(std::strerror(error)) + ": " + path);
    }
}

DatabaseFile::~DatabaseFile()
{
    // Both members hold the same number when the file is read directly, and it must be closed just
    // once.
    if (descriptor_ >= 0 && descriptor_ != original_)
        ::close(descriptor_);
    if (original_ >= 0)
        ::close(original_);
}

// The -1 left behind keeps the other object's destructor from closing descriptors that now belong
// to this one.
DatabaseFile::DatabaseFile(DatabaseFile&& other) noexcept
    : path_(std::move(other.path_)), original_(std::exchange(other.original_, -1)),
      descriptor_(std::exchange(other.descriptor_, -1)), stamp_(other.stamp_), links_(other.links_)
{
}

bool DatabaseFile::unchanged() const
{
    struct stat status;
    const std::optional<FileStamp> now = file_stamp(original_);
    if (!now || ::fstat(original_, &status) != 0)
        return false;
    if (*now == stamp_)
        return true;
    // The system marks a file as changed when a name of it goes, as it does for a write.
    FileStamp renamed = *now;
    renamed.changed_ns = stamp_.changed_ns;
    // With the change time set aside, the rest of the stamp must match and the number of links
    // must differ, as when a new file replaces this one under its name and the count falls from 1
    // to 0. If the count is the same, the new change time is taken for a write.
    return renamed == stamp_ && std::int64_t(status.st_nlink) != links_;
}

bool DatabaseFile::still_in_place() const
{
    // The descriptor shows whether the opened file was altered, the path whether that same file is
    // still found there.
    return unchanged() && file_stamp(path_) == stamp_;
}

void Database::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that has unfinalized statements, so a Statement must
    // not outlive the call that made it.
    sqlite3_close(connection);
}

void Database::DescriptorCloser::operator()(const int* descriptor) const
{
    ::close(*descriptor);
    delete descriptor;
}

Database::Database(const QString& path, Access access) : path_(path)
{
    check_file_fault(access == Access::Create ? FileOperation::Create : FileOperation::Read, path);
    if (access != Access::Create && QFileInfo::exists(path) && !is_regular_file(path))
        require_openable(path);
    int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (access == Access::Create)
        flags |= SQLITE_OPEN_CREATE;

    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection, flags, nullptr);
    // The engine usually hands out a connection even when opening fails. Taking ownership before
    // the code is looked at closes it either way, and raise_failure can still read its message.
    connection_.reset(connection);
    if (code == SQLITE_OK) {
        engine::harden(connection);
        return;
    }
    if (access != Access::Create && !QFile::exists(path))
        throw Failure(database_missing, source, "Could not find file '" + path + "'.");
    raise_failure(connection, code);
}

Database::Database(const QString& path, const QString& password, Access access) : Database(path, access)
{
    // The delegated constructor has finished by now, so a throw here runs the destructor and
    // closes the connection.
    if (!unlock(password))
        throw Failure(database_wrong_password, source, "Not a valid password.");
}

Database::Database(int descriptor, const QString& path, Access access) : path_(path)
{
    check_file_fault(access == Access::Create ? FileOperation::Create : FileOperation::Read, path_);
    if (!engine::descriptor_files::install())
        throw Failure(SQLITE_CANTOPEN, source, "The engine does not read through a descriptor.");
    // A descriptor of its own lets the database outlive the DatabaseFile or caller's descriptor
    // that it was opened from.
    const int copy = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw Failure(errno, source, QString::fromLocal8Bit(std::strerror(errno)) + ": " + path_);
    descriptor_.reset(new int(copy));
    sqlite3* connection = nullptr;
    // There is no create flag, because a file behind a descriptor exists already; Create opens it
    // for reading and writing here.
    const int code = sqlite3_open_v2(engine::descriptor_files::descriptor_name(copy).c_str(), &connection,
                                     access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                                     engine::descriptor_files::vfs_name);
    connection_.reset(connection);
    if (code != SQLITE_OK)
        raise_failure(connection, code);
    engine::harden(connection);
}

Database::Database(const DatabaseFile& file, const QString& password)
    : Database(file.descriptor(), file.path(), password, Access::Read)
{
}

Database::Database(int descriptor, const QString& path, const QString& password, Access access)
    : Database(descriptor, path, access)
{
    if (!unlock(password))
        throw Failure(database_wrong_password, source, "Not a valid password.");
    // Nothing is made beside a file that is reached through its descriptor.
    if (access != Access::Read)
        execute(connection_.get(), "PRAGMA journal_mode = MEMORY");
}

// The result is empty only when the key does not fit. Any other trouble still throws, so it is not
// mistaken for a wrong password by a caller that tries several.
std::optional<Database> Database::try_password(const DatabaseFile& file, const QString& password)
{
    Database database(file.descriptor(), file.path(), Access::Read);
    if (!database.unlock(password))
        return std::nullopt;
    return database;
}

std::optional<Database> Database::try_password(const QString& path, const QString& password)
{
    Database database(path, Access::Read);
    if (!database.unlock(password))
        return std::nullopt;
    return database;
}

bool Database::unlock(const QString& password)
{
    // A raw key skips the key derivation, which would make trying every format's password take seconds.
    const QByteArray key = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The hash is 64 hexadecimal digits for a password of any length, so none of the password's
    // own characters enter the SQL text.
    const std::string sql = engine::unlock_sql(key.toStdString());
    const int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    // A wrong key shows as SQLITE_NOTADB, because the file does not decrypt to a database, and is
    // answered with false. A plain error counts as damage, as it does in Statement::step.
    if (code != SQLITE_OK && code != SQLITE_NOTADB)
        raise_failure(connection_.get(), code == SQLITE_ERROR ? SQLITE_CORRUPT : code);
    return code == SQLITE_OK;
}

void Database::require_openable(const QString& path)
{
    const QFileInfo entry(path);
    // exists() follows links, so a link that leads nowhere needs the second test to be reported as
    // no regular file instead of as missing.
    if (!entry.exists() && !entry.isSymLink())
        throw Failure(database_missing, source, "Could not find file '" + path + "'.");
    // Opening a pipe would wait for a writer, and a link may lead anywhere.
    if (!is_regular_file(path))
        throw Failure(database_not_a_file, source, "'" + path + "' is not a regular file.");
}

QString Database::journal_path(const QString& path)
{
    // This is the name that SQLite itself gives to the rollback journal beside a database.
    return path + "-journal";
}

bool Database::has_table(const QString& table) const
{
    return holds(connection_.get(), table, nullptr);
}

void Database::require_table(const QString& table) const
{
    if (!has_table(table))
        throw Failure(database_table_missing, source, "Could not find table '" + table + "'.");
}

QStringList Database::columns(const QString& table) const
{
    require_table(table);
    // The names are known once the query is prepared, so no row is read.
    return Statement(connection_.get(), "SELECT * FROM " + quoted(table)).names();
}

std::vector<Record> Database::select(const QString& table, const QStringList& columns) const
{
    require_table(table);
    QString list = "rowid";
    for (const QString& column : columns) {
        // A column that the table lacks is left out instead of failing the query: asked for A and
        // B where only A exists, it runs with "rowid, [A]". Callers must expect records without
        // some of the entries they asked for.
        if (holds(connection_.get(), table, column.toUtf8().constData()))
            list += ", " + quoted(column);
    }
    return Statement(connection_.get(), "SELECT " + list + " FROM " + quoted(table) + " ORDER BY rowid").records();
}

std::optional<Record> Database::record_at(const QString& table, int index) const
{
    // Selecting no columns fetches just the row ids, in ascending order. They may have gaps, so an
    // index is not an id: with ids 3, 7 and 9, index 1 gives row 7.
    const std::vector<Record> rows = select(table, {});
    if (index < 0 || index >= std::ssize(rows))
        return std::nullopt;
    return record(table, rows[static_cast<std::size_t>(index)].id());
}

Record Database::record(const QString& table, std::int64_t id) const
{
    Statement query(connection_.get(), "SELECT rowid, * FROM " + quoted(table) + " WHERE rowid = ?");
    std::vector<Record> rows = query.bind(id).records();
    // A row that is not there is reported as damage, not as an empty answer, so the id must belong
    // to a row that still exists.
    if (rows.empty())
        raise_failure(connection_.get(), SQLITE_CORRUPT);
    return std::move(rows.front());
}

int Database::verify(const QString& table) const
{
    require_table(table);
    Statement query(connection_.get(), "SELECT * FROM " + quoted(table));
    int rows = 0;
    // Stepping through the rows makes the engine read the table, and a damaged page raises its
    // failure from step instead of ending the count early.
    while (query.step())
        ++rows;
    return rows;
}

bool Database::is_sound() const
{
    // The quick form leaves out the comparison of indexes with their tables, which is_whole
    // includes at a higher cost. The 1 ends the check at the first problem; a database without one
    // answers with the single row "ok".
    Statement check(connection_.get(), "PRAGMA quick_check(1)");
    return check.step() && check.cell(0) == Cell(QByteArray("ok"));
}

bool Database::is_whole() const
{
    Statement check(connection_.get(), "PRAGMA integrity_check(1)");
    return check.step() && check.cell(0) == Cell(QByteArray("ok"));
}

// Runs two statements, so it needs a surrounding transaction if a failure of the second must not
// leave the table without its index.
void Database::create_table(const QString& table, const std::vector<Column>& columns, const QString& index,
                            const QString& key)
{
    QStringList declarations;
    for (const Column& column : columns)
        declarations << declaration(column, column.name == key);
    execute(connection_.get(), table_sql(table, declarations));
    execute(connection_.get(), index_sql({table, {}, index, key}));
}

void Database::insert(const QString& table, const Record& values)
{
    require_table(table);
    const QStringList columns = quoted_columns(values);
    // Two entries A and B give "INSERT INTO [T] ([A], [B]) VALUES (?, ?)". The record's own id is
    // not used; the engine assigns the new row's id.
    const QString sql = "INSERT INTO " + quoted(table) + " (" + columns.join(", ") + ") VALUES (" +
                        QStringList(columns.size(), "?").join(", ") + ")";
    Statement(connection_.get(), sql).bind(values).step();
}

void Database::update(const QString& table, std::int64_t id, const Record& values)
{
    // Two entries give "SET [A] = ?, [B] = ? WHERE rowid = ?", so the id is bound last, as the
    // third parameter. At least one entry is needed, since the SQL is malformed without a column
    // name.
    const QString sql =
        "UPDATE " + quoted(table) + " SET " + quoted_columns(values).join(" = ?, ") + " = ? WHERE rowid = ?";
    Statement(connection_.get(), sql).bind(values).bind(id).step();
}

void Database::remove(const QString& table, std::int64_t id)
{
    // An id that no row has deletes nothing and raises no failure; update treats it the same way.
    Statement(connection_.get(), "DELETE FROM " + quoted(table) + " WHERE rowid = ?").bind(id).step();
}

void Database::transaction(const std::function<void()>& changes)
{
    // Stands outside the try block because there is nothing to roll back if it fails. SQLite
    // refuses BEGIN within an open transaction, so these calls cannot be nested.
    execute(connection_.get(), "BEGIN");
    try {
        changes();
        check_file_fault(FileOperation::Write, path_);
        execute(connection_.get(), "COMMIT");
    } catch (...) {
        // The result is ignored on purpose: the engine may have rolled back by itself already, and
        // a second exception would hide the one that is rethrown.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::compact()
{
    check_file_fault(FileOperation::Write, path_);
    // The rebuilt copy must not depend on free space in the system's temporary folder.
    execute(connection_.get(), "PRAGMA temp_store = MEMORY");
    // SQLite refuses VACUUM within an open transaction, so this must not be called from the
    // changes given to transaction. It may also renumber the rows of tables that have no integer
    // primary key, such as those of create_table, so ids read earlier must be read again.
    execute(connection_.get(), "VACUUM");
}

} // namespace zento
