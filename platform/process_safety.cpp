#include "platform/process_safety.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zento {

void keep_memory_out_of_core_dumps()
{
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    // A core that is piped to a handler ignores the limit; a process that may not be dumped gives none at all.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void keep_new_files_from_others()
{
    const mode_t inherited = ::umask(S_IWOTH);
    ::umask(inherited | S_IWOTH);
}

} // namespace zento
