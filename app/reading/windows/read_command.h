#pragma once

namespace zento {

/// The "Read Tag" command: downloads the logger on the reader under the read window, and shows its graph or says why
/// there is none.
void Read_Tag();

/// Finds the serial tag that is to be issued, under the read window, which stays loaded. True when it is a Mk3 tag,
/// which Read_Mk3_Tag() must then read. Otherwise an older tag has been read into `Current_Tag_Info`, or the reason
/// why not is in the `error_text` of `Tag_Command_Status`.
bool Read_Tag_Configuration();

/// Downloads the logger on the reader as Read_Tag() does, but shows no graph: the download is then the one on show.
/// False when that failed, which the user has been told.
bool Download_Tag_Without_Graph();

} // namespace zento
