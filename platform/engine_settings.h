#pragma once

#include <sqlite3.h>

#include <array>
#include <string>
#include <utility>

/// How every connection to a database file is set up, in the program and in the process that checks a file from
/// outside before the program opens it. Plain C++ on the engine's own interface, so that the checking program needs
/// nothing else.
namespace zento::engine {

/// The largest row that a file of ours may hold: eight channels of the largest log, with room for a mission that is
/// saved again and keeps what its logger overwrote. A larger row is refused the moment it is read, before it fills
/// memory.
inline constexpr int largest_row_bytes = 64 * 1024 * 1024;

/// What a statement of ours needs, and no more, so that a crafted file cannot make the engine work without end.
inline constexpr std::array<std::pair<int, int>, 11> limits{{
    {SQLITE_LIMIT_LENGTH, largest_row_bytes},
    {SQLITE_LIMIT_SQL_LENGTH, 100'000},
    {SQLITE_LIMIT_COLUMN, 500},
    {SQLITE_LIMIT_EXPR_DEPTH, 20},
    {SQLITE_LIMIT_COMPOUND_SELECT, 2},
    {SQLITE_LIMIT_VDBE_OP, 25'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 1}, // the copy that compacting makes
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 500},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
}};

/// Nothing in a file runs: no trigger, and no function or view of its schema where the engine can refuse them.
inline void harden(sqlite3* connection)
{
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
#ifdef SQLITE_DBCONFIG_DEFENSIVE
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#endif
#ifdef SQLITE_DBCONFIG_ENABLE_VIEW
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
#endif
    for (const auto& [limit, value] : limits)
        sqlite3_limit(connection, limit, value);
}

/// Gives the connection its key, pins the version-3 file settings, checks each cell against its page as it is read,
/// maps nothing into memory, and reads the schema: an error from here on is the file's.
inline std::string unlock_sql(const std::string& hex_key)
{
    return "PRAGMA key = \"x'" + hex_key +
           "'\"; PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 1024; PRAGMA cipher_use_hmac = ON;"
           "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0; SELECT count(*) FROM sqlite_master";
}

} // namespace zento::engine
