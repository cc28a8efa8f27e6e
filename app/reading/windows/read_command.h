#pragma once

#include "app/core/command_status.h"

namespace zento {

/// The "Read Tag" command: downloads the logger on the reader under the read window, and shows its graph or says why
/// there is none.
void Read_Tag();

/// What Read_Tag_Configuration() found on the reader.
struct SerialTagFound {
    bool mk3 = false;          ///< A Mk3 tag answered, which Read_Mk3_Tag() must then read.
    TAG_COMMAND_STATUS status; ///< Otherwise, whether an older tag has been read into `tag_on_reader()`.
};

/// Finds the serial tag that is to be issued, under the read window, which stays loaded. What went wrong unexpectedly
/// while an older tag was read has been told once the reading was over.
SerialTagFound Read_Tag_Configuration();

/// Downloads the logger on the reader as Read_Tag() does, but shows no graph: the download is then the one on show.
/// False when that failed, which the user has been told.
bool Download_Tag_Without_Graph();

} // namespace zento
