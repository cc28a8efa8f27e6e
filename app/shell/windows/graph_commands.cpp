#include "app/shell/windows/commands.h"

#include "app/core/form_registry.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/shell/windows/main_window.h"
#include "controls/colour_picker/tintra.h"
#include "platform/colours.h"
#include "platform/user_settings.h"

namespace zento {

void route_graph_commands(frmVT450& window)
{
    window.route(MenuItem::mnuClose_Tag_Graph, close_graph_windows);
}

bool show_graph_window(GraphWindow window)
{
    Graph_Load_Failed = false;
    switch (window) {
    case GraphWindow::MultiTrace:
    case GraphWindow::Overlay:
    case GraphWindow::TagReport:
        break;
    }
    return false;
}

bool close_graph_windows()
{
    return unload_form("frmGraphRpt") && unload_form("frmNewGraph") && unload_form("frmOverlayGraph");
}

void unzoom_command() {}

bool is_report_zoomed()
{
    return false;
}

std::optional<QColor> pick_trace_colour(const QColor& preset, const QPoint& position)
{
    auto& picker = shell().hosted<colour_picker::Tintra>();
    picker.SystemColorsCaption = resource_text(1623);
    picker.DefaultCaption = resource_text(1624);
    picker.NormalColorsCaption = resource_text(1625);
    picker.MoreColorsCaption = resource_text(1626);
    picker.DefaultColor = colour_picker::from_qcolor(preset);
    picker.set_Color(picker.DefaultColor);
    picker.move(position);
    picker.ShowPalette(position);
    if (picker.Color() == picker.DefaultColor)
        return {};

    const QColor colour = colour_picker::to_qcolor(picker.Color());
    if (colour == Qt::white) {
        show_warning(resource_text(1622));
        return {};
    }
    Software_Settings.trace_colour = to_stored_colour(colour);
    set_user_setting("TraceColors", "Trace0", QString::number(Software_Settings.trace_colour));
    return colour;
}

} // namespace zento
