#pragma once

#include "app/store/store_outcome.h"

/// How the windows tell the user what a store operation did.
namespace zento {

/// "Data Saved", or why not, and what became of a file that failed its checks.
void tell_save_outcome(const SaveOutcome& outcome);

/// A box that closes itself, with what was saved.
void tell_saved(const QString& text);

/// The same for a change to a stored download's comments or lines, saved in place. `failed_text` heads a failure.
void tell_update_outcome(const StoreOutcome& outcome, const QString& failed_text);

/// That a file failed its checks, where it is now, and what becomes of the download.
void tell_set_aside(const FileFate& file, const QString& what_next);

/// That a file in the folder being listed could not be read, and where it is now.
void tell_unreadable(const FileFate& file);

/// That another program is using a file, so nothing was changed.
void tell_file_in_use(const StoreOutcome& outcome);

} // namespace zento
