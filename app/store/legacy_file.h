#pragma once

#include "app/store/legacy_record.h"
#include "app/store/store_outcome.h"

/// Saving and opening the downloads of the single-channel tags.
namespace zento {

class ShownDownload;
struct LegacyTagDownload;

/// Makes the table in an empty database. Raises a `Failure` for a logger type that has no such files.
void Create_Tag_dB(Database& database, int logger_type);

/// The id of the record with the tag's serial number and exactly its start time.
std::optional<std::int64_t> Search_Tag_Record(const Database& database, const TAG_INFO& tag);

void Add_Tag_Record(Database& database, const LegacyDownload& download);
/// Deletes the record that Search_Tag_Record() finds, if there is one.
void Delete_Tag_Record(Database& database, const TAG_INFO& tag);

/// Saves the legacy tag of `download` (its `Current_Tag_Info` and raw byte arrays) in the tag's file, in place of an
/// earlier copy of the same download. Shows nothing.
SaveOutcome Save_Legacy_Tag_File(ShownDownload& download);

/// Fills the `Current_Tag_Info` and the raw byte arrays of `into`. A record that was changed after it was written, by
/// its own checksum or, unless `agrees_with_checks`, by the check values of its file, is doubtful, and opens only when
/// `accept_doubtful`. A record that cannot be read raises a `Failure`.
OpenOutcome open_legacy_record(LegacyTagDownload& into, const Record& record, const TAG_FILE_CANDIDATE& format,
                               bool accept_doubtful = false, bool agrees_with_checks = true);

} // namespace zento
