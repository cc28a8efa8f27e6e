#pragma once

#include "app/store/tag_file_formats.h"
#include "platform/database_check.h"

/// What a tag file from outside must be before the program's engine opens it.
namespace zento {

/// The most downloads, and so rows of each table, that a tag file holds: a logger issued every day for 27 years.
inline constexpr int most_downloads_per_file = 10'000;

/// The tables, columns and indexes that a file of the format may have.
std::vector<TableShape> tag_file_shapes(const TAG_FILE_CANDIDATE& format);

/// Has the file checked in the checking process, which reads all of it, and returns the first candidate whose password
/// opens it, those that the file's name suggests first, or nothing when none does. Raises a `Failure` in the user's
/// language when it must not be opened: the engine ended or hung on it there, it fails the engine's checks, its schema
/// holds anything but the format's own tables and columns (`database_foreign_schema`), or it holds more rows than a
/// tag file can (`database_beyond_bounds`); also when the answer is not that of a whole check of a tag file
/// (`database_check_incomplete`), the checking process could not be confined (`database_check_unconfined`), or the
/// file was written to while it was checked (`database_busy`). The file is then to be read only through `file`.
std::optional<TAG_FILE_CANDIDATE> screen_tag_file(const DatabaseFile& file,
                                                  const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                  DatabaseChecker& checker,
                                                  const DatabaseChecker::Waiting& waiting = {});

/// Starts the check of a file that a later `screen_tag_file` of the file as it is then, with the same candidates,
/// takes up, so that the checking process reads it while the program reads the one before.
void screen_ahead(const QString& path, const std::vector<TAG_FILE_CANDIDATE>& candidates, DatabaseChecker& checker);

/// Whether a file that failed its screening is to be kept out of the way, whole, since it cannot be a tag file.
bool is_unfit_for_use(const Failure& failure);

} // namespace zento
