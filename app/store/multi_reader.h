#pragma once

#include "app/store/store_outcome.h"
#include "app/store/tag_file_formats.h"

namespace zento {

class ShownDownload;

/// Appends the logger of a stored download, with its readings, comments and lines, to `into`. A record that failed its
/// checks is doubtful, and opens only when `accept_doubtful`; one that holds too little is refused. A record that
/// cannot be read raises a `Failure`.
OpenOutcome Open_Selected_dB(ShownDownload& into, const RecognisedFile& file, const Record& record,
                             bool accept_doubtful = false);

} // namespace zento
