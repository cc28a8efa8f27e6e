/*
 * Checks the measures that a process takes to keep its memory out of core dumps and its new files
 * from being writable by others. The core dump checks run in forked children, while the umask
 * check runs in the test process and restores what it found.
 */
#include "platform/process_safety.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zento::test {
namespace {

/// Each measure changes the whole process, so a child takes them and says by its exit code what it found.
int in_child(int (*check)())
{
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output inherited from the test runner. The -1
    // below, for a child ended by a signal, can match no exit code.
    if (child == 0)
        _exit(check());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProcessSafety, NoCoreIsDumpedEvenWhenTheLimitAllowsOne)
{
    EXPECT_EQ(in_child([] {
                  rlimit limit{};
                  getrlimit(RLIMIT_CORE, &limit);
                  // Raises the soft limit to the hard one, as any process may; a soft limit
                  // already at 0 would prove nothing.
                  limit.rlim_cur = limit.rlim_max;
                  setrlimit(RLIMIT_CORE, &limit);
                  keep_memory_out_of_core_dumps();
                  getrlimit(RLIMIT_CORE, &limit);
                  // Bit 1 reports a core limit left above zero, bit 2 a process still dumpable, so
                  // 3 means both.
                  return (limit.rlim_cur == 0 ? 0 : 1) | (prctl(PR_GET_DUMPABLE) == 0 ? 0 : 2);
              }),
              0);
    // A crash afterwards leaves no core.
    const pid_t child = fork();
    if (child == 0) {
        keep_memory_out_of_core_dumps();
        (void)!::chdir("/tmp");
        abort();
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(WCOREDUMP(status));
}

TEST(ProcessSafety, NewFilesAreNeverWritableByOthersAndAStricterUmaskStays)
{
    const auto umask_after = [](mode_t inherited) {
        ::umask(inherited);
        keep_new_files_from_others();
        // The umask can be read only by setting it, so this call returns the result and puts the
        // old value back at once.
        return int(::umask(inherited));
    };
    const mode_t inherited = ::umask(0);
    // From 0 only the write bit for others is added; 022 and 077 already hold it and must come
    // back unchanged.
    EXPECT_EQ(umask_after(0), S_IWOTH);
    EXPECT_EQ(umask_after(S_IWGRP | S_IWOTH), S_IWGRP | S_IWOTH);
    EXPECT_EQ(umask_after(S_IRWXG | S_IRWXO), S_IRWXG | S_IRWXO);
    ::umask(inherited);
}

} // namespace
} // namespace zento::test
