/*
 * Checks Database against an encrypted SQLite file from both sides: through the class itself, and
 * through a plain SQLite connection that changes or reads the file without it. The fixture creates
 * the file with one table and index and closes it, so each test starts from a file at rest and
 * opens it again in the way it needs. The tests put unexpected things into the file, such as
 * triggers, oversized rows or foreign schema entries, and check that they are ignored, refused or
 * reported.
 */
#include "platform/database.h"

#include "platform/engine_settings.h"
#include "tests/support/sandbox.h"

#include <QCryptographicHash>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zento::test {
namespace {

const QString password = QStringLiteral("file password");

// Used twice: to create the table in the fixture, and as the list of known shapes against which
// foreign_schema_entry judges a schema.
const TableShape shape{
    "T", {{"Key", ColumnType::Double}, {"Name", ColumnType::Memo, 40}, {"N", ColumnType::Long}}, "T Index", "Key"};

class DatabaseFile : public SandboxTest {
protected:
    DatabaseFile()
    {
        // A local object, so the file is closed again when the constructor ends and no connection
        // of the fixture holds it during a test.
        Database database(path, password, Database::Access::Create);
        database.create_table(shape.table, shape.columns, shape.index, shape.key);
    }

    /// Runs SQL on the file with the engine's defaults, as another program would.
    void run_outside(const QByteArray& sql) const
    {
        // The key is the SHA-256 of the password as 64 hex digits. Written as x'...', it is taken
        // as the raw key, with no further derivation from a passphrase.
        const QByteArray key = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &connection), SQLITE_OK);
        // The order matters: the key comes first, then the page size, and both before any
        // statement that touches the file. With another page size the pages would not decrypt.
        const QByteArray script = "PRAGMA key = \"x'" + key + "'\"; PRAGMA cipher_page_size = 1024; " + sql;
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(connection, script.constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(connection);
    }

    const QString path = sandbox.path("file.db");
};

TEST_F(DatabaseFile, AFileThatOthersMayWriteIsReadFromACopyThatTakesNoMemoryForWhatTheFileLeavesEmpty)
{
    // Taken before the file is lengthened, so it holds just the bytes that the database wrote.
    const QByteArray written = read_file(path);
    // Others in a shared folder may write it, and a vast empty stretch follows what it holds.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    // One GiB. Lengthening with truncate leaves a hole that reads as zeros and takes up no blocks.
    constexpr off_t size = off_t(1) << 30;
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0);

    // Qualified because the fixture has the same name and would be found first.
    const zento::DatabaseFile file(path);
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // Overwrites the file after it was opened. The old bytes must still come from the descriptor
    // below, which they could not if it led to the file itself. ReadWrite does not shorten the
    // file.
    changed.write(QByteArray(written.size(), 'x'));
    changed.close();

    struct stat copy;
    ASSERT_EQ(::fstat(file.descriptor(), &copy), 0);
    EXPECT_EQ(copy.st_size, size);
    // st_blocks counts units of 512 bytes whatever the file system's block size. The copy reports
    // the full 1 GiB as its size but may occupy less than 64 MiB.
    EXPECT_LT(copy.st_blocks * 512, 64 * 1024 * 1024);
    QByteArray held(written.size(), '\0');
    ASSERT_EQ(::pread(file.descriptor(), held.data(), std::size_t(held.size()), 0), held.size());
    EXPECT_TRUE(held == written);
}

TEST_F(DatabaseFile, ATriggerInTheFileNeverRuns)
{
    // Either trigger would leave a trace: t adds a row to Log on an insert, and u empties T on an
    // update, so that the record read at the end would be gone.
    run_outside("CREATE TABLE Log (a); CREATE TRIGGER t AFTER INSERT ON T BEGIN INSERT INTO Log VALUES (1); END;"
                "CREATE TRIGGER u AFTER UPDATE ON T BEGIN DELETE FROM T; END;");
    Database database(path, password, Database::Access::Write);
    database.transaction([&] {
        database.insert("T", Record(0, {{"Key", 1.0}, {"N", std::int64_t{5}}}));
        // The first row inserted into an empty table gets row id 1.
        database.update("T", 1, Record(0, {{"N", std::int64_t{6}}}));
    });
    EXPECT_TRUE(database.select("Log", {"a"}).empty());
    EXPECT_EQ(database.record("T", 1).whole("N"), 6);
}

TEST_F(DatabaseFile, ARowLargerThanAnyOfOursIsRefusedAsItIsRead)
{
    // Row 2 starts with a small number and then gets a blob one byte over the limit. SQLite keeps
    // a blob as it is even in an integer column, so the large value is really stored.
    run_outside("INSERT INTO T (Key, Name, N) VALUES (1, 'small', 1);"
                "INSERT INTO T (Key, N) VALUES (2, length(zeroblob(1)));"
                "UPDATE T SET N = zeroblob(" +
                QByteArray::number(engine::largest_row_bytes + 1) + ") WHERE Key = 2;");
    const Database database(path, password, Database::Access::Read);
    // The sound row can still be read while the large one lies in the same table.
    EXPECT_EQ(database.record("T", 1).whole("N"), 1);
    try {
        // Asks for Key alone, yet must fail: the bound applies to the whole row, not just to the
        // columns that were asked for.
        database.select("T", {"Key"});
        ADD_FAILURE() << "The large row was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), database_beyond_bounds);
    }
}

/// The schema as the engine keeps it, read with the engine's defaults.
std::vector<SchemaObject> schema_of(const QString& path)
{
    const QByteArray key = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    sqlite3* connection = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &connection);
    sqlite3_exec(connection, "PRAGMA key = \"x'" + key + "'\"; PRAGMA cipher_page_size = 1024;", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &statement, nullptr);
    std::vector<SchemaObject> schema;
    // SQLite's pointer is good only until the next step, so the text is copied into a QString at
    // once. An index that SQLite made by itself has NULL as its sql, which becomes a null string.
    const auto text = [&](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    };
    while (sqlite3_step(statement) == SQLITE_ROW)
        schema.push_back({text(0), text(1), text(2), text(3)});
    // Comes before the close, as sqlite3_close refuses to close a connection that still has a
    // statement.
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return schema;
}

TEST_F(DatabaseFile, OnlyTheTablesAndIndexesThatCreateTableWritesAreOurs)
{
    const std::vector<SchemaObject> made = schema_of(path);
    // One table and one index, with no automatic index beside them. They come in the order of
    // creation, which the two references below rely on.
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(foreign_schema_entry(made, {shape}), std::nullopt);

    const SchemaObject& table = made[0];
    const SchemaObject& index = made[1];
    // Keeps the type and names right, so that the verdict depends on the SQL alone.
    const auto table_with = [&](const QString& sql) { return SchemaObject{"table", "T", "T", sql}; };
    struct Case {
        SchemaObject object;
        bool ours;
    };
    // The two accepted tables show what may vary: columns of the shape may be absent, and the
    // length limit may be 255 instead of 40. The refused ones differ in a column's type, a
    // constraint, an expression, a table option or the kind of object.
    const Case cases[] = {
        {table_with("CREATE TABLE [T] ([Key] DOUBLE NOT NULL, [N] INTEGER)"), true},
        {table_with("CREATE TABLE [T] ([Name] TEXT CHECK (length([Name]) <= 255))"), true},
        {table_with("CREATE TABLE [T] ([Key] DOUBLE NOT NULL, [Key] DOUBLE)"), false},
        {table_with("CREATE TABLE [T] ([N] INTEGER NOT NULL)"), false},
        {table_with("CREATE TABLE [T] ([N] TEXT)"), false},
        {table_with("CREATE TABLE [T] ([N] INTEGER DEFAULT (rtreenode(2, x'00')))"), false},
        {table_with("CREATE TABLE [T] ([Name] TEXT CHECK (length([N]) <= 40))"), false},
        {table_with("CREATE TABLE [T] ([Name] TEXT CHECK (length([Name]) <= 40) OR rtreenode(2, x'00'))"), false},
        {table_with("CREATE TABLE [T] ([N] INTEGER, CHECK (rtreenode(2, x'00')))"), false},
        {table_with("CREATE TABLE [T] ([N] INTEGER) WITHOUT ROWID"), false},
        {table_with("CREATE TABLE [T] AS SELECT 1"), false},
        {{"table", "U", "U", QString(table.sql).replace("[T]", "[U]")}, false},
        {{"index", index.name, "T", QString(index.sql).replace("[Key]", "[N]")}, false},
        {{"index", "sqlite_autoindex_T_1", "T", {}}, false},
        {{"view", "V", "V", "CREATE VIEW V AS SELECT * FROM T"}, false},
        {{"trigger", "G", "T", "CREATE TRIGGER G AFTER INSERT ON T BEGIN SELECT 1; END"}, false},
        {{"table", "R", "R", "CREATE VIRTUAL TABLE R USING rtree(id, a, b)"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.object.sql.toStdString());
        // The index as it was made goes in beside every object, so an entry that is reported must
        // be the object under test.
        EXPECT_EQ(foreign_schema_entry({test.object, index}, {shape}).has_value(), !test.ours);
    }
}

} // namespace
} // namespace zento::test
