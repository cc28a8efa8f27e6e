#pragma once

namespace zento {

class ShownDownload;

/// Saves the download on show in its tag file and tells the user how that went: a multi-channel logger with the
/// readings it holds, otherwise the legacy tag. True when it was saved; the download then says so to its views.
bool Save_Tag_File_Command(ShownDownload& download);

} // namespace zento
