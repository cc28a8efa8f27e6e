#pragma once

#include "app/store/store_outcome.h"

namespace zento {

/// Opens one download, counted from 1, of a tag file of any format. A multi-channel logger is appended to
/// `Device_Collection` and `Device_Readings`; a legacy tag fills `Current_Tag_Info` and the raw byte arrays.
/// `opened_file_type` of the download on show tells which. A record that failed its checks is opened only when
/// `accept_doubtful` says that the user wants it. Shows nothing.
OpenOutcome open_stored_download(const QString& path, int record_number, bool accept_doubtful = false);

} // namespace zento
