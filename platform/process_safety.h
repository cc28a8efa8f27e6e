#pragma once

namespace zento {

/// Keeps the key file and the typed password out of core dumps, and other programs of the same user from reading the
/// process's memory, as password managers do. For the whole process, from the start.
void keep_memory_out_of_core_dumps();

/// Whatever the process creates from now on may be changed by its owner and their group alone, however open the umask
/// that it was started with. A stricter umask stays as it is.
void keep_new_files_from_others();

} // namespace zento
