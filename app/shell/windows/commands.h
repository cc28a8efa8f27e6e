#pragma once

#include "app/core/shell.h"

namespace zento {

class frmVT450;

// Each route_ function connects the menu items of one subject. Items that only make sense while one window is open
// are handled by that window, with Form::on_command.

// file_commands.cpp
void route_file_commands(frmVT450& window);
void open_command();
void save_command();
void configuration_command();

// device_commands.cpp
void route_device_commands(frmVT450& window);
void read_command();
void issue_command();
void network_command();
/// At start-up: opens the configured reader's port and names the reader in the status bar.
void start_reader();
/// At shut-down: switches the reader off and closes every port.
void stop_devices();

// graph_commands.cpp
void route_graph_commands(frmVT450& window);
bool show_graph_window(GraphWindow window);
/// False when a window stays open because its data is not saved.
bool close_graph_windows();
void unzoom_command();
bool is_report_zoomed();
std::optional<QColor> pick_trace_colour(const QColor& preset, const QPoint& position);

// export_commands.cpp
void route_export_commands(frmVT450& window);
void print_command();

// help_commands.cpp
void route_help_commands(frmVT450& window);

} // namespace zento
