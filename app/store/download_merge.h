#pragma once

#include "app/loggers/logger.h"
#include "app/store/exact_readings.h"
#include "app/store/tag_file_formats.h"

/// A download saved again, as when a running logger is read twice: what the stored record of the same mission holds
/// and the new one lacks is kept, so that a later save never loses evidence.
namespace zento {

/// Adds to a new `Logger_Table` record the readings of the stored record of the same download whose times it lacks:
/// those that the logger overwrote in between. They are copied as they are stored, so they read back exactly; a
/// reading at a time that both hold is the later download's. When the stored download is the later one, its record is
/// kept instead, with the readings that only the new one holds. Returns how many of the kept readings come before the
/// new download's first: those that the logger has overwritten since.
///
/// Raises a `Failure` when the stored record is not of the same mission (another interval, or for a VT9000 another
/// sample rate or store multiplier, readings off its time grid, or at a time that both hold other readings or alarm
/// marks, compared bit for bit where `stored_exact_known`, else as counts) or the two are coded differently, which no
/// download of one mission can be; and one that counts as damage when a stored text fails its check: its readings are
/// not carried into a record that vouches for them. `fresh` is changed only when none is raised. The exact readings of
/// both are merged in the same way.
int merge_stored_readings(Record& fresh, const Logger& fresh_logger, const Record& stored, const Logger& stored_logger,
                          const TAG_FILE_CANDIDATE& format, ExactTexts& fresh_exact, const ExactTexts& stored_exact,
                          bool stored_exact_known);

/// Gives the logger the comments and horizontal lines of the stored download that it lacks, beside its own.
/// Raises a `Failure`, and changes nothing, when a channel or an axis would then need more than its two.
void carry_annotations_over(Logger& logger, const Logger& stored);

} // namespace zento
