#pragma once

/// The main window's commands for the single-tag report. Each does nothing while the report is closed.
namespace zento {

/// Converts the download again and rebuilds the report, without asking to save it or dropping it.
void ReDraw_Graph();
/// Makes sure that the report has its table.
void Table_On();

/// Draws the graph again with the present trace colour and markers.
void Redraw_Tag_Graph();
void UnZoom_Tag_Graph();

void show_logger_information();
void set_report_axis();
void choose_report_trace_colour();
void set_reading_markers(bool shown);
void set_table_shown(bool shown);
void set_electrical_units(bool chosen);
void change_log_descriptor();

bool report_has_marked_rows();

/// Shows the graph page in the print preview.
void Print_Tag_Graph();
/// Prints the whole table or only its marked rows.
void Print_Data_Table(bool whole_table);

} // namespace zento
