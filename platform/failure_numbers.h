#pragma once

namespace zento {

/// The numbers of the failures that are not particular to one part of the program. Messages end with them.
enum FailureNumber : int {
    invalid_argument = 5,
    overflow = 6,
    subscript_out_of_range = 9,
    type_mismatch = 13,
    bad_file_name = 52, ///< A name that cannot be written as text, so no path leads to its file.
    not_a_file = 75,    ///< A device or another special file where a file was to be replaced.
    path_not_found = 76,
};

} // namespace zento
