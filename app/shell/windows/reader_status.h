#pragma once

#include "app/core/shell.h"

/// How the main window shows the configured reader.
namespace zento {

/// Names a 1-Wire adapter in the status bar. An unknown one leaves the bar as it is.
void show_onewire_adapter(int adapter);
void show_vt9000_reader();

void enable_read_and_issue(bool enabled);

} // namespace zento
