#pragma once

namespace zento {

class ShownDownload;

/// Stores the changed title, comments and horizontal lines of the download on show in the file that holds it, and
/// tells the user how that went. True when they are stored; the download then says so to its views. A file that
/// failed its checks is set aside, after which the download counts as held in no file.
bool Save_Annotations_Command(ShownDownload& download);

} // namespace zento
