#pragma once

#include "app/store/store_outcome.h"

namespace zento {

class ShownDownload;

/// Opens one download, counted from 1, of a tag file of any format into `into`. A multi-channel logger is appended to
/// its loggers and readings; a legacy tag fills its `legacy_tag()`. Its `opened_file_type` tells which. A record that
/// failed its checks is opened only when `accept_doubtful` says that the user wants it. Shows nothing.
OpenOutcome open_stored_download(ShownDownload& into, const QString& path, int record_number,
                                 bool accept_doubtful = false);

} // namespace zento
