// Checks database files from outside for the program, in a process of its own: should the engine crash or hang on a
// crafted file, only this process ends, and the program names the file instead of opening it. Before it reads
// anything the process gives up all it could misuse (see confinement.h), so that a file that takes over the engine
// here can do no more than answer wrongly, which the program does not take on trust either.
//
// Each request is one line on standard input: a name of the request, the raw keys to try, and the tables whose rows to
// count, all as hex, separated by spaces (a list by commas). The file itself comes as a descriptor on descriptor 3,
// one for each request, in order. The answer ends with a line "end":
//   opened <number of the key that fits, from 0>
//   object <type> <name> <table> <sql>      each entry of the schema, as hex
//   whole                                   the engine's integrity check found nothing, and every row of every table
//                                           was read, each value no larger than the engine's limit
//   rows <table> <count>                    for each table asked for that the file has
// or "none" when no key fits, "failed <engine's code> <message as hex>", or "refused <reason as hex>" when the
// process could not give up what it must, in which case it reads no file. "retiring" before "end" says that the
// process ends after this answer, having used most of the time that it may.

#include "platform/database_check/confinement.h"
#include "platform/database_check/descriptor_message.h"
#include "platform/engine_settings.h"
#include "platform/owned_descriptor.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The most processor time that one process spends, after which it leaves its work to a new one.
constexpr long retire_after_seconds = zento::checking::cpu_seconds / 2;

std::string to_hex(const unsigned char* bytes, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t index = 0; index < size; ++index) {
        hex += digits[bytes[index] >> 4];
        hex += digits[bytes[index] & 15];
    }
    return hex.empty() ? "-" : hex;
}

std::string to_hex(const std::string& text)
{
    return to_hex(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

int digit(char hex)
{
    return hex <= '9' ? hex - '0' : (hex | 0x20) - 'a' + 10;
}

std::string from_hex(const std::string& hex)
{
    std::string text;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        text += static_cast<char>(digit(hex[index]) * 16 + digit(hex[index + 1]));
    return text;
}

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty() && item != "-")
            items.push_back(item);
    }
    return items;
}

struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

struct Finaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finaliser>;

/// The descriptor that comes with the next request; -1 when none came.
int received_descriptor()
{
    zento::checking::DescriptorMessage message;
    if (::recvmsg(zento::checking::descriptor_channel, message.header(), MSG_CMSG_CLOEXEC) != 1)
        return -1;
    return message.descriptor();
}

std::string column_text(sqlite3_stmt* statement, int column)
{
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

void fail(sqlite3* connection, int code)
{
    std::cout << "failed " << code << ' ' << to_hex(sqlite3_errmsg(connection)) << '\n';
}

/// The engine's quoting of a name, which holds whatever the name holds.
std::string quoted(const std::string& name)
{
    std::string text = "\"";
    for (const char character : name)
        text += character == '"' ? std::string("\"\"") : std::string(1, character);
    return text + '"';
}

/// The statement of `sql`; none, once the failure is told, when the engine refuses it.
Statement prepare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) {
        fail(connection, code);
        statement.reset();
    }
    return statement;
}

struct Table {
    std::string name;
    bool is_plain; ///< kept in the file's own pages, as opposed to a virtual table
};

/// Sends the schema, and returns its tables.
bool describe(sqlite3* connection, std::vector<Table>& tables)
{
    const Statement schema = prepare(connection, "SELECT type, name, tbl_name, sql FROM sqlite_master");
    if (!schema)
        return false;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
        std::cout << "object";
        for (int column = 0; column < 4; ++column)
            std::cout << ' ' << to_hex(column_text(schema.get(), column));
        std::cout << '\n';
        if (column_text(schema.get(), 0) == "table") {
            const std::string sql = column_text(schema.get(), 3);
            tables.push_back({column_text(schema.get(), 1), sql.rfind("CREATE TABLE", 0) == 0});
        }
    }
    if (code != SQLITE_DONE) {
        fail(connection, code);
        return false;
    }
    return true;
}

/// The engine's own check of every page: of each table and index, their overflow pages and the free list.
bool is_whole(sqlite3* connection)
{
    const Statement check = prepare(connection, "PRAGMA integrity_check");
    if (!check)
        return false;
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) {
        fail(connection, code);
        return false;
    }
    const std::string verdict = column_text(check.get(), 0);
    if (verdict != "ok") {
        std::cout << "failed " << SQLITE_CORRUPT << ' ' << to_hex(verdict) << '\n';
        return false;
    }
    return true;
}

/// Reads every value of every row, so that the engine refuses a value larger than its limit and meets every page of
/// the table before the program's engine does. Nothing when it fails; the failure is sent.
bool read_rows(sqlite3* connection, const std::string& table, sqlite3_int64& rows)
{
    const Statement query = prepare(connection, ("SELECT * FROM main." + quoted(table)).c_str());
    if (!query)
        return false;
    int code = SQLITE_OK;
    rows = 0;
    const int columns = sqlite3_column_count(query.get());
    while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            if (sqlite3_column_type(query.get(), column) == SQLITE_NULL)
                continue;
            if (!sqlite3_column_blob(query.get(), column) && sqlite3_column_bytes(query.get(), column) > 0) {
                fail(connection, sqlite3_errcode(connection));
                return false;
            }
        }
        ++rows;
    }
    if (code != SQLITE_DONE) {
        fail(connection, code);
        return false;
    }
    return true;
}

void read_all(sqlite3* connection, const std::vector<std::string>& asked)
{
    std::vector<Table> tables;
    if (!describe(connection, tables) || !is_whole(connection))
        return;
    std::vector<std::pair<std::string, sqlite3_int64>> counted;
    for (const Table& table : tables) {
        // A virtual table has no pages; the program refuses the schema that holds one.
        if (!table.is_plain)
            continue;
        sqlite3_int64 rows = 0;
        if (!read_rows(connection, table.name, rows))
            return;
        counted.emplace_back(table.name, rows);
    }
    std::cout << "whole\n";
    for (const std::string& hex : asked) {
        for (const auto& [name, rows] : counted) {
            if (name == from_hex(hex))
                std::cout << "rows " << hex << ' ' << rows << '\n';
        }
    }
}

void check(int descriptor, const std::vector<std::string>& keys, const std::vector<std::string>& tables)
{
    const std::string name = zento::engine::descriptor_files::descriptor_name(descriptor);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        sqlite3* raw = nullptr;
        const int opened =
            sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY, zento::engine::descriptor_files::vfs_name);
        const Connection connection(raw);
        if (opened != SQLITE_OK) {
            fail(raw, opened);
            return;
        }
        zento::engine::harden(raw);
        const int code = sqlite3_exec(raw, zento::engine::unlock_sql(keys[index]).c_str(), nullptr, nullptr, nullptr);
        if (code == SQLITE_NOTADB)
            continue;
        if (code != SQLITE_OK) {
            fail(raw, code);
            return;
        }
        std::cout << "opened " << index << '\n';
        // The rows are read after the integrity check has read every page: each page is then decrypted once.
        sqlite3_exec(raw, "PRAGMA cache_size = -131072", nullptr, nullptr, nullptr);
        read_all(raw, tables);
        return;
    }
    std::cout << "none\n";
}

bool has_used_its_time()
{
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return true;
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec >= retire_after_seconds;
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    const std::optional<std::string> refusal = zento::checking::confine();
    for (std::string line; std::getline(std::cin, line);) {
        std::stringstream fields(line);
        std::string request;
        std::string keys;
        std::string tables;
        fields >> request >> keys >> tables;
        // The file of the request, closed once it has been read.
        const zento::OwnedDescriptor file(received_descriptor());
        if (refusal)
            std::cout << "refused " << to_hex(*refusal) << '\n';
        else if (file.get() < 0)
            std::cout << "failed " << SQLITE_CANTOPEN << ' ' << to_hex(std::string("No file came with the request."))
                      << '\n';
        else
            check(file.get(), split(keys), split(tables));
        const bool retiring = has_used_its_time();
        if (retiring)
            std::cout << "retiring\n";
        std::cout << "end" << std::endl;
        if (retiring)
            return 0;
    }
    return 0;
}
