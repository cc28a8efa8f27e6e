#pragma once

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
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

/// The engine reads a file from outside through a descriptor that was opened once, never by its name: what the checking
/// process read and what the program reads are then one file, whatever is renamed over its name meanwhile. The name
/// given to the engine is `descriptor_name()`; the descriptor stays its opener's to close. Nothing else is opened, no
/// journal is looked for, and no lock is taken: a tag file from outside is never written in place.
namespace descriptor_files {

inline constexpr const char* vfs_name = "zento-descriptor";
inline constexpr const char* prefix = "/zento-descriptor/";

struct File {
    sqlite3_file base;
    int descriptor;
};

inline int descriptor_in(const char* name)
{
    const std::size_t length = std::strlen(prefix);
    if (!name || std::strncmp(name, prefix, length) != 0 || name[length] == '\0')
        return -1;
    int descriptor = 0;
    for (const char* digit = name + length; *digit; ++digit) {
        if (*digit < '0' || *digit > '9' || descriptor > 1'000'000)
            return -1;
        descriptor = descriptor * 10 + (*digit - '0');
    }
    return descriptor;
}

inline int close_file(sqlite3_file*)
{
    return SQLITE_OK;
}

inline int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    const int descriptor = reinterpret_cast<File*>(file)->descriptor;
    auto* bytes = static_cast<char*>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t got = ::pread(descriptor, bytes + done, std::size_t(amount - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SQLITE_IOERR_READ;
        if (got == 0)
            break;
        done += int(got);
    }
    if (done == amount)
        return SQLITE_OK;
    std::memset(bytes + done, 0, std::size_t(amount - done));
    return SQLITE_IOERR_SHORT_READ;
}

inline int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    const int descriptor = reinterpret_cast<File*>(file)->descriptor;
    const auto* bytes = static_cast<const char*>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t put = ::pwrite(descriptor, bytes + done, std::size_t(amount - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return SQLITE_IOERR_WRITE;
        done += int(put);
    }
    return SQLITE_OK;
}

inline int truncate(sqlite3_file* file, sqlite3_int64 size)
{
    return ::ftruncate(reinterpret_cast<File*>(file)->descriptor, off_t(size)) == 0 ? SQLITE_OK : SQLITE_IOERR_TRUNCATE;
}

inline int sync(sqlite3_file*, int)
{
    return SQLITE_OK;
}

inline int file_size(sqlite3_file* file, sqlite3_int64* size)
{
    const off_t end = ::lseek(reinterpret_cast<File*>(file)->descriptor, 0, SEEK_END);
    if (end < 0)
        return SQLITE_IOERR_FSTAT;
    *size = end;
    return SQLITE_OK;
}

inline int lock(sqlite3_file*, int)
{
    return SQLITE_OK;
}

inline int reserved_lock(sqlite3_file*, int* reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

inline int file_control(sqlite3_file*, int, void*)
{
    return SQLITE_NOTFOUND;
}

inline int sector_size(sqlite3_file*)
{
    return 4096;
}

inline int characteristics(sqlite3_file*)
{
    return 0;
}

inline const sqlite3_io_methods methods{
    1,     &close_file,    &read,         &write,       &truncate,        &sync, &file_size, &lock,
    &lock, &reserved_lock, &file_control, &sector_size, &characteristics,
};

inline int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    file->pMethods = nullptr;
    const int descriptor = descriptor_in(name);
    if (!(flags & SQLITE_OPEN_MAIN_DB) || descriptor < 0)
        return SQLITE_CANTOPEN;
    reinterpret_cast<File*>(file)->descriptor = descriptor;
    file->pMethods = &methods;
    if (out_flags)
        *out_flags = flags;
    return SQLITE_OK;
}

/// There is nothing beside the file that could be removed.
inline int remove(sqlite3_vfs*, const char*, int)
{
    return SQLITE_OK;
}

inline int access(sqlite3_vfs*, const char*, int, int* result)
{
    *result = 0;
    return SQLITE_OK;
}

inline int full_name(sqlite3_vfs*, const char* name, int size, char* out)
{
    if (int(std::strlen(name)) >= size)
        return SQLITE_CANTOPEN;
    std::strcpy(out, name);
    return SQLITE_OK;
}

inline int randomness(sqlite3_vfs*, int size, char* out)
{
    // Only for names of temporary files, which this never makes.
    std::memset(out, 0, std::size_t(size));
    return size;
}

inline int sleep(sqlite3_vfs*, int microseconds)
{
    return microseconds;
}

inline int current_time(sqlite3_vfs*, double* julian_day)
{
    constexpr double unix_epoch_julian_day = 2440587.5;
    *julian_day = unix_epoch_julian_day + double(std::time(nullptr)) / 86400.0;
    return SQLITE_OK;
}

inline int last_error(sqlite3_vfs*, int, char*)
{
    return 0;
}

/// Makes the engine know the way of reading; true once it does.
inline bool install()
{
    static sqlite3_vfs vfs{
        1,          int(sizeof(File)), 512,     nullptr, vfs_name, nullptr,     &open,  &remove,       &access,
        &full_name, nullptr,           nullptr, nullptr, nullptr,  &randomness, &sleep, &current_time, &last_error,
    };
    static const bool installed = sqlite3_initialize() == SQLITE_OK && sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return installed;
}

inline std::string descriptor_name(int descriptor)
{
    return prefix + std::to_string(descriptor);
}

} // namespace descriptor_files

/// Gives the connection its key, pins the version-3 file settings, checks each cell against its page as it is read,
/// maps nothing into memory, keeps what it sorts in memory, and reads the schema: an error from here on is the file's.
inline std::string unlock_sql(const std::string& hex_key)
{
    return "PRAGMA key = \"x'" + hex_key +
           "'\"; PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 1024; PRAGMA cipher_use_hmac = ON;"
           "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0; PRAGMA temp_store = MEMORY;"
           "SELECT count(*) FROM sqlite_master";
}

} // namespace zento::engine
