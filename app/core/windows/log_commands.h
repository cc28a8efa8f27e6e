#pragma once

namespace zento {

/// The Help menu's "Read Log": shows the log in the user's text viewer.
void show_log();

/// The Help menu's "Clear Log": asks, then empties the log.
void clear_log();

} // namespace zento
