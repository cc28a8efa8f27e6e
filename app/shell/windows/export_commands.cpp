/*
 * Connects the export, copy, mail and print items of the main window to the functions that carry
 * them out. Handlers look up the open graph, overlay or report window at the moment they run, so
 * routing can happen before such a window exists and a command without its window mostly does
 * nothing. Printing from the popup takes two steps: the popup's handlers only record an answer in
 * shared state, and print_command reads it once the popup is done and starts the print.
 */
#include "app/shell/windows/commands.h"

#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/overlay_window.h"
#include "app/graph/windows/readings_view.h"
#include "app/loggers/device_collection.h"
#include "app/output/output_texts.h"
#include "app/output/windows/graph_export.h"
#include "app/output/windows/table_print.h"
#include "app/output/windows/tag_csv_export.h"
#include "app/shell/windows/main_window.h"
#include "app/tag_report/windows/report_commands.h"
#include "app/tag_report/windows/report_window.h"
#include "platform/chart.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <utility>

namespace zento {
namespace {

using enum MenuItem;

/// Greys menu items out while their command runs.
class ItemsDisabled {
public:
    // A copy would enable the items again when it was destroyed, while the command was still
    // running.
    Q_DISABLE_COPY_MOVE(ItemsDisabled)
    ItemsDisabled(std::initializer_list<MenuItem> items) : items_(items) { enable(false); }
    // Runs on every way out of the command, exceptions included. The items come back enabled
    // whatever state they had before.
    ~ItemsDisabled() { enable(true); }

private:
    void enable(bool enabled) const
    {
        for (const MenuItem item : items_)
            shell().action(item).setEnabled(enabled);
    }

    // Holds its own copy because the array behind the initializer list is gone once the
    // constructor call ends, while the destructor still needs the items.
    std::vector<MenuItem> items_;
};

/// The chart of the first of these windows that is open.
template <class First, class Second>
Chart* first_chart()
{
    // The order of the template arguments is the order of preference: with both windows open,
    // First wins.
    if (auto* window = find_form<First>())
        return &window->chart();
    if (auto* window = find_form<Second>())
        return &window->chart();
    return nullptr;
}

// Prefers the multi-trace graph to the overlay. The custom picture and custom text exports ask in
// the opposite order, so with both windows open they act on the overlay instead.
Chart* chart_to_export()
{
    return first_chart<frmNewGraph, frmOverlayGraph>();
}

/// What the File menu copies and mails; the overlay has no such picture.
std::optional<QImage> picture_on_show()
{
    // The report wins over the graph when both are open, and it is captured as a widget, whereas
    // the graph draws a picture at its chart's current size.
    if (const auto* report = find_form<frmGraphRpt>())
        return Capture_Window(*report->picGraph_Area);
    if (const auto* graph = find_form<frmNewGraph>())
        return graph->chart().picture(graph->chart().size());
    return std::nullopt;
}

void export_data()
{
    // The popup offers chart formats, so it only appears when there is a chart; otherwise the
    // command goes straight to the CSV export of the tag file.
    if (chart_to_export())
        shell().popup(mnuPopExport);
    else
        Export_Tag_File_CSV();
}

void route_file_menu(frmVT450& window)
{
    window.route(mnu_Export_File, export_data);
    window.route(mnuEmail_Graph, [] {
        if (const auto picture = picture_on_show())
            email_picture(*picture);
    });
    window.route(mnuPaste_To_Clipboard, [] {
        const ItemsDisabled busy{mnuPaste_To_Clipboard};
        if (const auto picture = picture_on_show())
            copy_picture(*picture);
    });
}

void route_picture_exports(frmVT450& window)
{
    // Runs before each showing of the popup, so the export paths are set up afresh every time.
    // Passing the window as context ends the connection with it.
    QObject::connect(window.action(mnuPopExport).menu(), &QMenu::aboutToShow, &window, Setup_Export_Paths);
    // Only the first pair is spelled out: it fixes the element type that the braced pairs after it
    // are converted to.
    for (const auto& [item, format] : {std::pair(mnuMulti_ExportJPG, PictureFormat::Jpeg),
                                       {mnuMulti_ExportBMP, PictureFormat::Bitmap},
                                       {mnuMulti_ExportMETA, PictureFormat::Metafile}}) {
        // The format is copied into the handler, which outlives this loop.
        window.route(item, [format = format] {
            if (Chart* chart = chart_to_export())
                export_picture(*chart, format);
        });
    }
    window.route(mnuSpecialExport, [] {
        if (Chart* chart = first_chart<frmOverlayGraph, frmNewGraph>())
            export_custom_picture(*chart);
    });
    window.route(mnuMulti_ExportCustomText, [] {
        if (Chart* chart = first_chart<frmOverlayGraph, frmNewGraph>())
            export_custom_text(*chart);
    });
}

// The command is a plain function pointer, so the lambdas passed here cannot capture anything;
// they get the graph as their argument, and are not called when no graph is open.
void route_to_graph(frmVT450& window, MenuItem item, void (*command)(const frmNewGraph&))
{
    window.route(item, [command] {
        if (const auto* graph = find_form<frmNewGraph>())
            command(*graph);
    });
}

void route_multi_trace_exports(frmVT450& window)
{
    route_to_graph(window, mnuMulti_ExportCSV, [](const frmNewGraph& graph) {
        export_table([&graph](const QString& path) { return graph.transfer_Table_to_CSV(path); });
    });
    route_to_graph(window, mnuMulti_ExportEMAIL, [](const frmNewGraph& graph) {
        // Asks for the legend in every case, unlike the File menu's mail command, which leaves
        // that to the default.
        email_picture(graph.chart().picture(graph.chart().size(), Chart::Legend::Always));
    });
    route_to_graph(window, mnuMulti_PrintCSV, [](const frmNewGraph& graph) {
        Print_Multi_Graph_Table(graph.readings_table(), graph.chart().scene().title,
                                branded_model(shown_logger()->logger_type, shown_logger()->TypeString));
    });
    route_to_graph(window, mnuCopyToClipboard, [](const frmNewGraph& graph) {
        QGuiApplication::clipboard()->setText(graph.readings_view().selected_text());
    });
}

/// What the print popup was answered with.
struct PrintChoice {
    bool graph = false;
    bool table = false;
    // Counts only when table is true.
    bool whole_table = true;
};

// Written by the popup's handlers and read by print_command, which clears it before and after use.
PrintChoice print_choice;

void choose_table_print(bool whole)
{
    print_choice.table = true;
    print_choice.whole_table = whole;
}

void print_report_graph()
{
    const ItemsDisabled busy{mnuPrint_Graph, mnuPrint_Whole_Table, ButtonPrint};
    Print_Tag_Graph();
}

void print_report_table(bool whole)
{
    const ItemsDisabled busy{mnuPrint_Graph, mnuPrint_Whole_Table, mnuPrint_Selected_Table, ButtonPrint};
    Print_Data_Table(whole);
}

void route_report_prints(frmVT450& window)
{
    window.route(mnuPrint_Graph, print_report_graph);
    window.route(mnuPop_Print_Graph, [] { print_choice.graph = true; });

    // One pass for the whole table, one for the selected rows. The direct item prints at once,
    // after Table_On; its popup twin only records the choice.
    for (const bool whole : {true, false}) {
        window.route(whole ? mnuPrint_Whole_Table : mnuPrint_Selected_Table, [whole] {
            Table_On();
            print_report_table(whole);
        });
        window.route(whole ? mnuPop_Print_Whole_Table : mnuPop_Print_Selected_Table,
                     [whole] { choose_table_print(whole); });
    }
}

} // namespace

void route_export_commands(frmVT450& window)
{
    route_file_menu(window);
    route_picture_exports(window);
    route_multi_trace_exports(window);
    route_report_prints(window);
}

void print_command()
{
    Append_Log_Line("Print Actioned");
    // Drops any earlier answer, so closing the popup without choosing prints nothing.
    print_choice = {};

    shell().action(mnuPop_Print_Whole_Table).setVisible(Software_Settings.show_table);
    shell().action(mnuPop_Print_Selected_Table).setVisible(report_has_marked_rows());
    // The answer is read straight after this call, so the chosen item's handler must have run by
    // the time it returns.
    shell().popup(mnuPopUP_Print);

    // Takes the answer and clears it in one step. Choosing the selected rows gives table = true
    // and whole_table = false, hence print_report_table(false); a graph choice is tested first.
    const PrintChoice chosen = std::exchange(print_choice, {});
    if (chosen.graph)
        print_report_graph();
    else if (chosen.table)
        print_report_table(chosen.whole_table);
}

} // namespace zento
