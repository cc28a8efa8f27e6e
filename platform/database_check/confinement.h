#pragma once

#include "platform/database_check/descriptor_message.h"
#include "platform/engine_settings.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

/// What the checking process gives up before it reads a file, so that a file that takes over its engine finds nothing
/// to use: no way to gain privileges, no capability, bounded memory and processor time, no descriptor but its channel
/// and the file at hand, no file to open (where the kernel offers Landlock), and no system call beyond those that
/// reading a database through a descriptor needs.
namespace zento::checking {

/// The most memory that the process may map: the largest row of a file, the pages read around it and the engine.
inline constexpr long long address_space_bytes = 1024LL * 1024 * 1024;
/// The most processor time that the process may use in all.
inline constexpr long cpu_seconds = 600;

namespace detail {

inline std::string failed(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

/// Opens an encrypted database in memory once, so that the engine and its cipher have loaded and set up all they
/// need while they still may.
inline std::optional<std::string> prepare_engine()
{
    namespace files = engine::descriptor_files;
    if (!files::install())
        return std::string("The engine does not take a way to read through a descriptor.");
    const int memory = static_cast<int>(::syscall(SYS_memfd_create, "zento-check", MFD_CLOEXEC));
    if (memory < 0)
        return failed("No file in memory to prepare the engine with");
    const std::string name = files::descriptor_name(memory);
    const std::string key(64, '0');
    int code = SQLITE_OK;
    for (const int flags : {SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SQLITE_OPEN_READONLY}) {
        sqlite3* raw = nullptr;
        code = sqlite3_open_v2(name.c_str(), &raw, flags, files::vfs_name);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(raw, &sqlite3_close);
        if (code != SQLITE_OK)
            break;
        engine::harden(raw);
        std::string sql = engine::unlock_sql(key);
        if (flags & SQLITE_OPEN_CREATE)
            sql += "; PRAGMA journal_mode = OFF; CREATE TABLE t (a); INSERT INTO t VALUES ('x')";
        sql += "; SELECT * FROM t; PRAGMA integrity_check";
        code = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            break;
    }
    ::close(memory);
    if (code != SQLITE_OK)
        return "The engine could not be prepared: " + std::string(sqlite3_errstr(code));
    return std::nullopt;
}

/// Every descriptor but the channel: requests, answers and the files that come with them.
inline std::optional<std::string> close_descriptors()
{
    int type = 0;
    socklen_t size = sizeof type;
    if (::getsockopt(descriptor_channel, SOL_SOCKET, SO_TYPE, &type, &size) != 0)
        return failed("No channel for the files to check");
    ::close(STDERR_FILENO);
    constexpr int looked_at = 4096;
    if (::syscall(SYS_close_range, descriptor_channel + 1, ~0U, 0) != 0) {
        const long most = ::sysconf(_SC_OPEN_MAX);
        for (long descriptor = descriptor_channel + 1; descriptor < (most > 0 ? most : looked_at); ++descriptor)
            ::close(int(descriptor));
    }
    for (int descriptor = 0; descriptor < looked_at; ++descriptor) {
        const bool kept = descriptor == STDIN_FILENO || descriptor == STDOUT_FILENO || descriptor == descriptor_channel;
        if (!kept && ::fcntl(descriptor, F_GETFD) != -1)
            return "Descriptor " + std::to_string(descriptor) + " stays open";
    }
    return std::nullopt;
}

inline std::optional<std::string> drop_capabilities()
{
    // The bounding set goes first, while the capability that drops it is still held; a process that has none of them
    // cannot drop it, and needs not, since it never starts a program.
    for (int capability = 0; ::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) >= 0; ++capability) {
        if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno != EPERM)
            return failed("The bounding set of capabilities was not dropped");
    }
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL)
        return failed("The ambient capabilities were not dropped");
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capset, &header, none) != 0)
        return failed("The capabilities were not dropped");
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, held) != 0)
        return failed("The capabilities could not be read back");
    for (const __user_cap_data_struct& part : held) {
        if (part.effective || part.permitted || part.inheritable)
            return std::string("A capability is still held");
    }
    return std::nullopt;
}

inline long long address_space_limit()
{
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer of a test build maps its shadow memory, terabytes of address space, up front.
    return 1LL << 46;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 1LL << 46;
#else
    return address_space_bytes;
#endif
#else
    return address_space_bytes;
#endif
}

inline std::optional<std::string> set_limits()
{
    const std::pair<int, rlim_t> limits[] = {
        {RLIMIT_AS, rlim_t(address_space_limit())},
        {RLIMIT_CPU, rlim_t(cpu_seconds)},
        {RLIMIT_FSIZE, 0},
        {RLIMIT_NOFILE, 8},
        {RLIMIT_NPROC, 0},
        {RLIMIT_CORE, 0},
        {RLIMIT_MEMLOCK, 0},
    };
    for (const auto& [resource, value] : limits) {
        const rlimit limit{value, value};
        if (::setrlimit(resource, &limit) != 0)
            return failed("A limit was not set");
    }
    return std::nullopt;
}

/// Where the kernel offers Landlock, no file may be opened at all: the files come as descriptors.
inline std::optional<std::string> forbid_files()
{
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 0)
        return errno == ENOSYS || errno == EOPNOTSUPP ? std::nullopt
                                                      : std::optional<std::string>(failed("Landlock is not available"));
    landlock_ruleset_attr rules{};
    rules.handled_access_fs = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
#ifdef LANDLOCK_ACCESS_FS_REFER
    if (abi >= 2)
        rules.handled_access_fs |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
    if (abi >= 3)
        rules.handled_access_fs |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
    const int ruleset = static_cast<int>(::syscall(SYS_landlock_create_ruleset, &rules, sizeof rules, 0));
    if (ruleset < 0)
        return failed("The Landlock rules were not made");
    const long restricted = ::syscall(SYS_landlock_restrict_self, ruleset, 0);
    ::close(ruleset);
    if (restricted != 0)
        return failed("The Landlock rules were not applied");
    return std::nullopt;
}

/// The system calls that reading requests, answering and reading a database through a descriptor need; any other
/// fails. Memory may never be made executable.
inline std::optional<std::string> filter_system_calls()
{
    const std::unique_ptr<void, void (*)(scmp_filter_ctx)> filter(seccomp_init(SCMP_ACT_ERRNO(EPERM)),
                                                                  &seccomp_release);
    if (!filter)
        return std::string("The system-call filter was not made");
    bool added = true;
    const auto allow = [&](int call, auto... conditions) {
        added =
            added && seccomp_rule_add(filter.get(), SCMP_ACT_ALLOW, call, sizeof...(conditions), conditions...) == 0;
    };
    allow(SCMP_SYS(read), SCMP_A0(SCMP_CMP_EQ, STDIN_FILENO));
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers of a test build find out whether memory can be read by writing it into a pipe.
    allow(SCMP_SYS(pipe2));
    allow(SCMP_SYS(write));
#else
    allow(SCMP_SYS(write), SCMP_A0(SCMP_CMP_EQ, STDOUT_FILENO));
#endif
    allow(SCMP_SYS(writev), SCMP_A0(SCMP_CMP_EQ, STDOUT_FILENO));
    allow(SCMP_SYS(recvmsg), SCMP_A0(SCMP_CMP_EQ, descriptor_channel));
    allow(SCMP_SYS(ioctl), SCMP_A1(SCMP_CMP_EQ, TCGETS));
    for (const int call : {SCMP_SYS(pread64), SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(newfstatat), SCMP_SYS(close),
                           SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(brk), SCMP_SYS(madvise), SCMP_SYS(futex),
                           SCMP_SYS(getrusage), SCMP_SYS(clock_gettime), SCMP_SYS(gettimeofday), SCMP_SYS(getpid),
                           SCMP_SYS(getrandom), SCMP_SYS(rt_sigreturn), SCMP_SYS(exit), SCMP_SYS(exit_group)})
        allow(call);
    allow(SCMP_SYS(mmap), SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    allow(SCMP_SYS(mprotect), SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
    if (!added)
        return std::string("The system-call filter was not made");
    if (seccomp_load(filter.get()) != 0)
        return std::string("The system-call filter was not installed");
    return std::nullopt;
}

} // namespace detail

/// Gives all of it up; the reason when one part could not be done, in which case no file may be read.
inline std::optional<std::string> confine()
{
    if (std::optional<std::string> refusal = detail::prepare_engine())
        return refusal;
    if (std::optional<std::string> refusal = detail::close_descriptors())
        return refusal;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_GET_NO_NEW_PRIVS, 0, 0, 0, 0) != 1)
        return detail::failed("The process could not be kept from gaining privileges");
    for (const auto step :
         {&detail::drop_capabilities, &detail::set_limits, &detail::forbid_files, &detail::filter_system_calls}) {
        if (std::optional<std::string> refusal = step())
            return refusal;
    }
    return std::nullopt;
}

} // namespace zento::checking
