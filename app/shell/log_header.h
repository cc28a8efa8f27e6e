#pragma once

/// The lines at the top of the program log, which tell support staff what Zento is running on.
namespace zento {

void log_installation();
void log_driver_versions();
void log_locale_and_system();

} // namespace zento
