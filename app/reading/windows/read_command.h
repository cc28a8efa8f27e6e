#pragma once

namespace zento {

/// Switches the reader off and hides the read window, as a command does once it has the logger's answer.
void end_reading();

/// The "Read Tag" command: downloads the logger on the reader under the read window, and shows its graph or says why
/// there is none. The installed families that own the reader are tried in their order.
void Read_Tag();

/// Downloads the logger on the reader as Read_Tag() does, but shows no graph: the download is then the one on show.
/// False when that failed, which the user has been told.
bool Download_Tag_Without_Graph();

} // namespace zento
