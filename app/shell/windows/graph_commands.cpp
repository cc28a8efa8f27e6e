/*
 * Connects the graph menu items to their commands and holds the commands that work across graph
 * windows: showing, closing, unzooming and choosing the trace colour. Where a command could suit
 * several windows, it tests for the report first and then for the multi-trace graph. The colour
 * choice runs through a picker hosted by the main window and ends in the settings and a redraw.
 */
#include "app/shell/windows/commands.h"

#include "app/core/form_registry.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/overlay_window.h"
#include "app/graph/windows/palette_captions.h"
#include "app/shell/windows/main_window.h"
#include "app/tag_report/windows/analyse.h"
#include "app/tag_report/windows/report_commands.h"
#include "app/tag_report/windows/report_window.h"
#include "controls/colour_picker/tintra.h"
#include "platform/chart.h"
#include "platform/colours.h"
#include "platform/user_settings.h"

#include <QAction>

namespace zento {

void route_graph_commands(frmVT450& window)
{
    window.route(MenuItem::mnuClose_Tag_Graph, close_graph_windows);
    window.route(MenuItem::mnuGraph_Info, show_logger_information);
    window.route(MenuItem::mnuChangeLogDescriptor, change_log_descriptor);
    window.route(MenuItem::mnuSet_Yaxis, set_report_axis);
    window.route(MenuItem::mnuChangeTraceColor, choose_report_trace_colour);

    // For checkable items: the handler reads the check mark when it runs and passes that state on,
    // so one command serves both on and off.
    const auto route_switch = [&window](MenuItem item, void (*command)(bool)) {
        window.route(item, [item, command] { command(shell().action(item).isChecked()); });
    };
    route_switch(MenuItem::mnuShow_Table, set_table_shown);
    route_switch(MenuItem::mnuReadingMarkers, set_reading_markers);
    route_switch(MenuItem::mnuShow_Process_Logger_electrical, set_electrical_units);
}

bool show_graph_window(GraphWindow window)
{
    switch (window) {
    case GraphWindow::MultiTrace:
        return show_multi_trace_graph();
    case GraphWindow::Overlay:
        return show_overlay_graph();
    case GraphWindow::TagReport:
        return analyse_legacy_download();
    }
    return false;
}

bool close_graph_windows()
{
    // Stops at the first window that refuses to unload. If frmNewGraph refuses, the report is
    // already closed and the overlay stays open.
    return unload_form("frmGraphRpt") && unload_form("frmNewGraph") && unload_form("frmOverlayGraph");
}

void unzoom_command()
{
    if (find_form<frmGraphRpt>())
        UnZoom_Tag_Graph();
    else if (auto* graph = find_form<frmNewGraph>())
        graph->chart().undo_zoom();
}

bool is_report_zoomed()
{
    const auto* report = find_form<frmGraphRpt>();
    return report && report->is_zoomed();
}

std::optional<QColor> pick_trace_colour(const QColor& preset, const QPoint& position)
{
    constexpr int white_not_allowed_text = 1622;
    auto& picker = shell().hosted<colour_picker::Tintra>();
    load_palette_captions(picker);
    picker.DefaultColor = colour_picker::from_qcolor(preset);
    picker.set_Color(picker.DefaultColor);
    picker.move(position);

    // The picker reports after every showing; a cancelled one reports the preset.
    QColor Picked_Color;
    // Limits the connection to this call. It is declared after Picked_Color and so destroyed
    // first, which means the handler can never write to a variable that is gone.
    const QObject while_shown;
    QObject::connect(&picker, &colour_picker::Tintra::NewColor, &while_shown,
                     [&](int colour) { Picked_Color = from_stored_colour(colour); });
    picker.ShowPalette(position);
    // Tested before anything is stored, so refusing white leaves the setting and the drawn trace
    // as they were, and the caller gets no colour.
    if (Picked_Color == Qt::white) {
        show_warning(resource_text(white_not_allowed_text));
        return {};
    }
    // A cancelled picker also gets here with the preset, which is then stored again and returned
    // like a fresh choice.
    Software_Settings.trace_colour = to_stored_colour(Picked_Color);
    set_user_setting("TraceColors", "Trace0", QString::number(Software_Settings.trace_colour));
    Redraw_Tag_Graph();
    return Picked_Color;
}

} // namespace zento
