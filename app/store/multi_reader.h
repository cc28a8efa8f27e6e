#pragma once

#include "app/store/exact_readings.h"
#include "app/store/store_outcome.h"
#include "app/store/tag_file_formats.h"

namespace zento {

class ShownDownload;

/// A stored download as the opener reads it, before it decodes its readings.
struct StoredDownload {
    qsizetype count = 0; ///< the readings that its record says it holds
    ExactChannels exact;
    bool intact = true; ///< its data strings and its exact readings pass their checks
};

/// Reads and checks the record of the download of `logger`, built from it, with its exact row if it has one.
StoredDownload read_stored_download(const Logger& logger, const Record& record, const std::optional<Record>& exact_row,
                                    const TAG_FILE_CANDIDATE& format);

/// Appends the logger of a stored download, with its readings, comments and lines, to `into`. A record that failed its
/// checks is doubtful, and opens only when `accept_doubtful`; one that holds too little is refused. A record that
/// cannot be read raises a `Failure`.
OpenOutcome Open_Selected_dB(ShownDownload& into, const RecognisedFile& file, const Record& record,
                             bool accept_doubtful = false);

} // namespace zento
