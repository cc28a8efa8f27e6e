#pragma once

/// What closing the configuration window does to the reader, its port and the main window.
namespace zento {

/// After OK has stored the settings.
void apply_reader_settings();

/// On Cancel, once the stored settings are in force again.
void restore_reader();

/// However the window closes: names the stored reader in the status bar.
void show_stored_reader();

} // namespace zento
