#include "app/shell/windows/commands.h"

#include "app/shell/windows/main_window.h"

namespace zento {

void route_export_commands(frmVT450&) {}

void print_command() {}

} // namespace zento
