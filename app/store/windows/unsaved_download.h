#pragma once

namespace zento {

class ShownDownload;

/// Before a graph closes: offers to save a download that is in no tag file yet, or the changed comments and lines of
/// one that is. False when the graph must stay.
bool may_close_download(ShownDownload& download);

} // namespace zento
