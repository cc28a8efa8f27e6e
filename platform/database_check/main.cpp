// Checks database files from outside for the program, in a process of its own: should the engine crash or hang on a
// crafted file, only this process ends, and the program names the file instead of opening it.
//
// Each request is one line on standard input: the file's path, the raw keys to try, and the tables whose rows to
// count, all as hex, separated by spaces (a list by commas). The answer ends with a line "end":
//   opened <number of the key that fits, from 0>
//   object <type> <name> <table> <sql>      each entry of the schema, as hex
//   rows <table> <count>                    for each table asked for that the file has, once each row is found
//                                           no larger than the engine's limit
// or "none" when no key fits, or "failed <engine's code> <message as hex>".

#include "platform/engine_settings.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

bool describe(sqlite3* connection, const std::vector<std::string>& tables)
{
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(connection, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &raw, nullptr);
    const Statement schema(raw);
    if (code != SQLITE_OK) {
        fail(connection, code);
        return false;
    }
    while ((code = sqlite3_step(schema.get())) == SQLITE_ROW) {
        std::cout << "object";
        for (int column = 0; column < 4; ++column)
            std::cout << ' ' << to_hex(column_text(schema.get(), column));
        std::cout << '\n';
    }
    if (code != SQLITE_DONE) {
        fail(connection, code);
        return false;
    }

    for (const std::string& table : tables) {
        const std::string name = quoted(from_hex(table));
        raw = nullptr;
        if (sqlite3_prepare_v2(connection, ("SELECT * FROM main." + name).c_str(), -1, &raw, nullptr) != SQLITE_OK) {
            sqlite3_finalize(raw);
            continue;
        }
        const std::string first_column = quoted(sqlite3_column_name(raw, 0));
        sqlite3_finalize(raw);

        // Reading a column of each row makes the engine refuse a row larger than its limit, without loading it.
        std::string sql = "SELECT count(typeof(" + first_column;
        sql += ")) FROM main.";
        sql += name;
        raw = nullptr;
        code = sqlite3_prepare_v2(connection, sql.c_str(), -1, &raw, nullptr);
        const Statement count(raw);
        if (code == SQLITE_OK)
            code = sqlite3_step(count.get());
        if (code != SQLITE_ROW) {
            fail(connection, code);
            return false;
        }
        std::cout << "rows " << table << ' ' << sqlite3_column_int64(count.get(), 0) << '\n';
    }
    return true;
}

void check(const std::string& path, const std::vector<std::string>& keys, const std::vector<std::string>& tables)
{
    for (std::size_t index = 0; index < keys.size(); ++index) {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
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
        describe(raw, tables);
        return;
    }
    std::cout << "none\n";
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    for (std::string line; std::getline(std::cin, line);) {
        std::stringstream fields(line);
        std::string path;
        std::string keys;
        std::string tables;
        fields >> path >> keys >> tables;
        check(from_hex(path), split(keys), split(tables));
        std::cout << "end" << std::endl;
    }
    return 0;
}
