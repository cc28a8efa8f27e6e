/*
 * Builds the window that draws several loggers on one time axis, with a grid of devices, a frame
 * for time shifts and the chart. Loading fills data_ and the chart first; the grid, the layout and
 * the signal connections follow. From then on a trace's place in data_.traces is also its subset
 * number in the chart, and a device's place in data_.devices is its row in the grid. The grid asks
 * for a shift, the frame sends offsets back, and the window stores them in data_ and moves the
 * traces. Selected_Device_Row ties grid and frame together while the frame is open.
 */
#include "app/graph/windows/overlay_window.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/graph/graph_data.h"
#include "app/graph/logger_texts.h"
#include "app/graph/windows/device_grid.h"
#include "app/graph/windows/time_shift_frame.h"
#include "app/output/overlay_pdf.h"
#include "app/output/windows/graph_export.h"
#include "app/output/windows/pdf_reports.h"
#include "platform/chart.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int longest_instructions = 1024;

QWidget* instructions()
{
    auto* txtInstructions = new QLabel(overlay_text("INSTRUCTIONS") + "\n\n" +
                                       language_text("OVERLAY_GRAPH", "INSTRUCTION_TEXT", longest_instructions));
    // With automatic detection, Qt could take a text that holds angle brackets for rich text.
    txtInstructions->setTextFormat(Qt::PlainText);
    txtInstructions->setWordWrap(true);
    txtInstructions->setMargin(4);
    return txtInstructions;
}

QWidget* stacked(std::initializer_list<QWidget*> widgets, QFrame::Shape border)
{
    auto* panel = new QFrame;
    panel->setFrameShape(border);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins({});
    column->setSpacing(2);
    // The layout makes the panel the parent of these widgets, so the grid and the shift frame,
    // created as children of the window, become children of the panel.
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    return panel;
}

QString edited_title(const QString& prompt_key, const QString& title)
{
    // A prompt that yields no text keeps the present title; the trimming applies either way.
    return ask_text(overlay_text(prompt_key), {}, title).value_or(title).trimmed();
}

} // namespace

bool show_overlay_graph()
{
    if (show_form<frmOverlayGraph>()) {
        QStringList notes;
        for (const auto& logger : Device_Collection)
            notes << unknown_input_note(*logger);
        // Empty notes would otherwise show as blank lines, or bring up a warning without any text.
        notes.removeAll({});
        if (!notes.isEmpty())
            show_warning(notes.join('\n'));
        return true;
    }
    clear_loggers();
    return false;
}

frmOverlayGraph::frmOverlayGraph()
    : ChartWindow("frmOverlayGraph", "OVERLAY_GRAPH"), grid_(new DeviceGrid(data_, this)),
      fraTimeShifting(new TimeShiftFrame(this))
{
    setWindowTitle(language_text("OVERLAY_GRAPH", "TITLE"));
}

void frmOverlayGraph::on_load()
{
    // A failed load ends here, before the grid, the layout and the connections, which all count on
    // a filled data_.
    if (!load_guarded([this] { Load_Overlay_Graph(); }))
        return;
    grid_->Fill_Device_Grid();
    lay_out();
    connect_commands();
}

void frmOverlayGraph::lay_out()
{
    using enum GraphCommand;
    bar().add({Unzoom, Legend, Grid, Monochrome, StandardPrint, EnhancedPrint, Maximize, FontSize,
               GraphCommand::LineThickness, Export, Points, SyncTraces});
    bar().action(Maximize).setVisible(false);
    bar().add_separator();
    bar().add_widget(instructions());

    arrange(stacked({grid_, fraTimeShifting}, QFrame::NoFrame), stacked({&chart()}, QFrame::StyledPanel));
    // The preferred height includes that of the shift frame, although the frame starts out hidden,
    // so there is room for it when it opens.
    prefer_upper_height(grid_->full_height() + fraTimeShifting->sizeHint().height());
    fraTimeShifting->hide();
}

void frmOverlayGraph::Load_Overlay_Graph()
{
    Append_Log_Line("Load Data into overlay graph- start");
    Append_Log_Line(
        QString("Load Data into graph- Number of Scales = %1").arg(Count_Overlay_Scales(Device_Collection)));
    Append_Log_Line(
        QString("Load Data into graph- Number of Profiles = %1").arg(Count_Overlay_Traces(Device_Collection)));

    data_ = OverlayData(Device_Collection, std::move(Device_Readings));
    clear_device_readings();
    // Axes go in before traces, because a trace names its axis by number. The traces must keep the
    // order of data_.traces, since pick_colour() uses one number for both the data and the chart.
    for (const ChartAxis& axis : data_.axes)
        chart().add_axis(axis);
    for (const OverlayTrace& trace : data_.traces)
        chart().add_trace({trace.label(), trace.axis, data_.devices[trace.device].dates, trace.values, trace.colour});
    set_title(overlay_text("OVERLAY_GRAPH"));

    Append_Log_Line("Load Data into Overlay graph- end");
}

/// The remark on a failed checksum cannot be edited away, or the report would pass a damaged download as sound.
void frmOverlayGraph::set_title(const QString& title)
{
    // Kept without the remark, so that the next edit starts from the bare title and the remark is
    // not added twice.
    title_ = title;
    chart().set_title(title + checksum_remark());
}

void frmOverlayGraph::connect_commands()
{
    connect(&chart(), &Chart::pointer_moved, grid_, &DeviceGrid::show_values_at);
    connect(grid_, &DeviceGrid::colour_requested, this, &frmOverlayGraph::pick_colour);
    connect(grid_, &DeviceGrid::shift_requested, this, &frmOverlayGraph::open_time_shift);
    connect(fraTimeShifting, &TimeShiftFrame::finished, this, &frmOverlayGraph::close_time_shift);
    connect(fraTimeShifting, &TimeShiftFrame::offset_changed, this, &frmOverlayGraph::shift_selected_device);

    using enum MenuItem;
    on_command(mnuOverLay_Graph_Title, [this] { set_title(edited_title("ENTER_TITLE", title_)); });
    // The subtitle has no member of its own; the chart's scene holds the present one.
    on_command(mnuOverlay_Graph_Sub_title,
               [this] { chart().set_subtitle(edited_title("ENTER_SUB_TITLE", chart().scene().subtitle)); });
    connect(&chart(), &Chart::menu_requested, this, [] {
        shell().action(mnuOverLay_Graph_Title).setEnabled(true);
        shell().action(mnuOverlay_Graph_Sub_title).setEnabled(true);
        shell().popup(mnuOverLay_PopUp);
    });
}

void frmOverlayGraph::run_command(GraphCommand command)
{
    // Whatever the command, the shift frame closes first. Aligning the traces, for one, replaces
    // offsets, and an open frame would go on showing the old count.
    close_time_shift();
    switch (command) {
    case GraphCommand::Unzoom:
        return unzoom();
    case GraphCommand::Export:
        return offer_picture_exports();
    case GraphCommand::EnhancedPrint:
        return print_report();
    case GraphCommand::SyncTraces:
        return Time_Align_All_Data_Traces();
    default:
        return ChartWindow::run_command(command);
    }
}

void frmOverlayGraph::unzoom()
{
    // An axis with a fixed range goes back to the range worked out from the scale of the first
    // logger's trace on it; traces of the other loggers are passed over. Axes without a fixed
    // range are left to undo_zoom().
    for (const OverlayTrace& trace : data_.traces) {
        if (trace.device == 0 && chart().scene().axes[trace.axis].fixed_range)
            chart().set_axis_range(trace.axis, unzoomed_axis_range(trace.scale));
    }
    chart().undo_zoom();
}

void frmOverlayGraph::offer_picture_exports()
{
    const auto offer_others = [](bool visible) {
        using enum MenuItem;
        for (const MenuItem item : {mnuMulti_ExportCSV, mnuMulti_ExportEMAIL, mnuMulti_PrintCSV})
            shell().action(item).setVisible(visible);
    };
    offer_others(false);
    // The guard shows the three entries again however the call below ends, even by an exception.
    const auto restore = qScopeGuard([&] { offer_others(true); });
    ChartWindow::run_command(GraphCommand::Export);
}

void frmOverlayGraph::print_report()
{
    // The legend starts with the row of headings, so device 0 becomes its second row.
    OverlayReport report{report_drawing(chart()), {{grid_->legend_headings()}}};
    for (int device = 0; device < std::ssize(data_.devices); ++device)
        report.legend.push_back({grid_->legend_cells(device), data_.devices[device].is_shifted()});
    Make_Overlay_Graph_PDF(*Device_Collection.at(0), report);
}

void frmOverlayGraph::pick_colour(int subset, QPoint position)
{
    OverlayTrace& trace = data_.traces.at(subset);
    // When no colour is picked, the trace keeps the one it has. The reference writes the choice
    // straight into data_, from which the later steps take it.
    trace.colour = shell().Show_Colour_Picker(trace.colour, position).value_or(trace.colour);
    chart().set_trace_colour(subset, trace.colour);
    grid_->refresh(trace.device);
}

void frmOverlayGraph::open_time_shift(int device)
{
    // Set before the frame opens, because shift_selected_device() reads it when an offset arrives.
    // Filling the frame with edit() sends no offset.
    Selected_Device_Row = device;
    grid_->press_graph_start(device);
    fraTimeShifting->edit(overlay_device_name(device), data_.devices.at(device).offset);
    fraTimeShifting->show();
    fraTimeShifting->scrShiftTime->setFocus();

    // The frame takes its room from the grid, and may have covered the row.
    fraTimeShifting->parentWidget()->layout()->activate();
    // Activating the layout first lets scrollTo() work with the grid's reduced height; with the
    // old one the row could stay hidden.
    grid_->scrollTo(grid_->model()->index(device, DeviceGrid::GraphStart));
}

// Hides the frame without undoing the shift, which was applied while the bar moved. Here -1 stands
// for no device.
void frmOverlayGraph::close_time_shift()
{
    Selected_Device_Row = -1;
    grid_->press_graph_start(-1);
    fraTimeShifting->hide();
}

void frmOverlayGraph::shift_selected_device(const TimeOffset& offset)
{
    // Without a selected device there is no row to apply the offset to, so the user is told and
    // nothing moves.
    if (Selected_Device_Row < 0 || Selected_Device_Row >= std::ssize(data_.devices)) {
        show_message(message_text("INVALID_DEVICE"));
        return;
    }
    run_guarded([&] { Apply_Device_Time_Offset(Selected_Device_Row, offset); });
}

void frmOverlayGraph::Time_Align_All_Data_Traces()
{
    const DayNumber start = data_.devices.front().graph_start();
    // The first device stays put as the fixed point, so there must be at least one. The other
    // offsets are reckoned from the start of the file, not of the shifted graph, and replace
    // earlier ones; running this twice therefore does not add them up.
    for (int device = 1; device < std::ssize(data_.devices); ++device)
        Apply_Device_Time_Offset(device, TimeOffset::split(seconds_between(data_.devices[device].file_start, start)));
}

void frmOverlayGraph::Apply_Device_Time_Offset(int device, const TimeOffset& offset)
{
    OverlayDevice& shifted = data_.devices.at(device);
    // Stored before the loop, which reads the shift in days back from the device. The dates and
    // values in data_ stay as they are; the chart is told how far to move a trace.
    shifted.offset = offset;
    for (const std::optional<int>& subset : shifted.subsets) {
        if (subset)
            chart().set_trace_shift(*subset, shifted.Get_Device_Time_Offset_Days());
    }
    grid_->refresh(device);
    Show_Time_Offset_Caption();
}

void frmOverlayGraph::Show_Time_Offset_Caption()
{
    const ChartCell caption{overlay_text("TIME_OFFSET_APPLIED"), Qt::red};
    // An empty table takes the caption away again once no device is shifted.
    chart().set_table(data_.any_shifted() ? ChartTable{std::vector{caption}} : ChartTable());
}

} // namespace zento
