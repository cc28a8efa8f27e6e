#pragma once

/// The string-table texts of the tag files that the store and the windows above it show alike, for resource_text().
namespace zento::store_text {

enum Id {
    // Copying a file
    temp_folder_failed = 1809,
    location = 1810,

    // Checking a file
    bad_record_checksum = 1283,
    check_failed = 1863,
    not_a_file = 1864,
    reading_files = 1890,
};

} // namespace zento::store_text
