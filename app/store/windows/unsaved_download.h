#pragma once

namespace zento {

class ShownDownload;
struct UnsavedReadings;

/// Before a graph closes: offers to save a download that is in no tag file yet, or the changed comments and lines of
/// one that is. False when the graph must stay.
bool may_close_download(ShownDownload& download);

/// What is to become of readings that a logger holds and no tag file does, before an issue erases them.
enum class BeforeIssue { SaveFirst, Erase, Cancel };

/// Asks the user about such readings. When they cannot be saved, the user chooses only between issuing all the same
/// and not issuing.
BeforeIssue ask_about_unsaved_readings(const UnsavedReadings& unsaved);

} // namespace zento
