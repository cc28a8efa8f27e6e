// The commands of the graph window's bar.

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/graph/axes.h"
#include "app/graph/csv_export.h"
#include "app/graph/logger_texts.h"
#include "app/graph/windows/channel_tree.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/readings_view.h"
#include "app/loggers/shown_download.h"
#include "app/output/windows/graph_export.h"
#include "app/output/windows/pdf_reports.h"
#include "app/store/windows/annotations_command.h"
#include "app/store/windows/save_command.h"
#include "platform/chart.h"
#include "platform/user_settings.h"

#include <QAction>
#include <QStackedWidget>

namespace zento {
namespace {

void show_text(const QString& title_key, const QString& text)
{
    show_message(text, Icon::None, Buttons::Ok, language_text("GRAPH_BUTTON_BAR", title_key));
}

// The column count is an exclusive bound: passing ChannelTree::Cursor takes the cells before the
// cursor column and leaves that column out.
QStringList cells_of(const QTreeWidgetItem& row, int columns)
{
    QStringList cells;
    for (int column = 0; column < columns; ++column)
        cells << row.text(column);
    return cells;
}

} // namespace

void frmNewGraph::run_command(GraphCommand command)
{
    switch (command) {
    case GraphCommand::Unzoom:
        return unzoom();
    case GraphCommand::Save:
        return save();
    case GraphCommand::EnhancedPrint:
        return print_report();
    case GraphCommand::Export:
        return export_data();
    case GraphCommand::Table:
        return toggle_table();
    case GraphCommand::AlarmLevels:
        return toggle_alarm_levels();
    case GraphCommand::ReaderLog:
        return show_reader_log();
    case GraphCommand::Manifest:
        return show_text("MANIFEST", manifest_text(data_->logger));
    case GraphCommand::Measure:
        return toggle_measuring();
    default:
        // Channel commands are told by their offset, so Channel1 + 2 toggles channel 3. An
        // enumerator placed after Channel1 would be taken for a channel unless it has a case of
        // its own above.
        if (command >= GraphCommand::Channel1)
            return toggle_channel(int(command) - int(GraphCommand::Channel1) + 1);
        return ChartWindow::run_command(command);
    }
}

// A download that is neither in a file nor saved yet is saved whole; one that is in a file gets
// only its annotations stored, if it allows them. In the remaining cases this command writes
// nothing, so the button is switched off and the File menu follows it.
void frmNewGraph::save()
{
    const ShownDownload& download = shown_download();
    if (!download.data_in_file && !download.data_saved) {
        Save_Tag_File_Command(shown_download());
    } else if (download.data_in_file && download.annotations_allowed) {
        save_changes();
    } else {
        bar().set_on(GraphCommand::Save, false);
        bar().action(GraphCommand::Save).setEnabled(false);
        agree_file_menu_save();
    }
}

void frmNewGraph::save_changes()
{
    if (!Save_Annotations_Command(shown_download()))
        show_save_state();
}

void frmNewGraph::export_data()
{
    // Only data that came from a file can be suspect here. Otherwise the short circuit below skips
    // the question and the export starts at once.
    const bool suspect = shown_download().data_in_file && shown_download().checksum_failed;
    // The base class is named explicitly because this class's own run_command would lead straight
    // back here without end.
    if (!suspect || ask_ok_cancel(message_text("CHECKSUM_ERROR") + "\n\n" + message_text("CONTINUE")))
        ChartWindow::run_command(GraphCommand::Export);
}

bool frmNewGraph::transfer_Table_to_CSV(const QString& file_name) const
{
    if (file_name.trimmed().isEmpty() || readings_.data_rows == 0)
        return false;
    // The tree's headings form the first row and each trace adds one below it. All rows stop
    // before the cursor column, whose values depend on the date being pointed at and not on the
    // channel as a whole.
    QList<QStringList> channels{cells_of(*tree_->headerItem(), ChannelTree::Cursor)};
    for (const GraphTrace& trace : data_->traces)
        channels << cells_of(tree_->channel_row(trace.info->SubSet), ChannelTree::Cursor);
    return run_guarded([&] {
        // Lives inside the guarded call, so the wait cursor ends when the writing does, also when
        // it ends in an exception.
        const WaitCursor waiting;
        write_readings_csv(file_name, data_->logger, channels, readings_);
    });
}

void frmNewGraph::print_report()
{
    Make_Single_Graph_PDF(data_->logger, report());
}

GraphReport frmNewGraph::report() const
{
    // Headings and channel rows are cut by the same function, so they stay aligned. Unlike the CSV
    // export, which stops at the cursor column, this removes that one column and keeps whatever
    // follows it.
    const auto printed_cells = [this](const QTreeWidgetItem& row) {
        QStringList cells = cells_of(row, tree_->columnCount());
        cells.removeAt(ChannelTree::Cursor);
        return cells;
    };
    QStringList manifest;
    for (const char* key : {"USER_MANIFEST", "USER_MANIFEST1", "USER_MANIFEST2"})
        manifest << tree_->header_text(key);
    // Empty entries would widen the gaps in the joined text: with the middle one of three empty,
    // six spaces would stand between the other two instead of three.
    manifest.removeAll(QString());

    GraphReport report{.graph = report_drawing(chart()),
                       .type = tree_->header_text("TYPE"),
                       .serial = tree_->header_text("SERIAL"),
                       .reading_count = tree_->header_text("READINGS"),
                       .calibration = tree_->header_text("DATEOFCAL"),
                       .manifest = manifest.join("   "),
                       .sample_rate = tree_->header_text("SAMPLE_RATE"),
                       .statistics_headings = printed_cells(*tree_->headerItem()),
                       .channels = {},
                       .readings = readings_};
    // Replaces the first heading only in the report; the tree keeps its own. It relies on at least
    // one column being left after the cursor column is removed.
    report.statistics_headings.first() = tree_->header_text("CHANNELS");
    for (const GraphTrace& trace : data_->traces)
        report.channels.push_back({printed_cells(tree_->channel_row(trace.info->SubSet)), legible(trace.colour)});
    return report;
}

// Without any entries the user is told once, and the button then disappears so that it is not
// offered again.
void frmNewGraph::show_reader_log()
{
    if (!data_->logger.READERLOG.empty())
        return show_text("READER_LOG", reader_log_text(data_->logger));
    show_information(message_text("NO_READER_LOG"));
    bar().action(GraphCommand::ReaderLog).setVisible(false);
}

void frmNewGraph::toggle_table()
{
    // The bar still holds the old state when the command runs, so its negation is the state
    // wanted.
    const bool shown = !bar().is_on(GraphCommand::Table);
    bar().set_on(GraphCommand::Table, shown);
    // The cast gives both arms of the conditional a common type, since the two widget classes have
    // none of their own.
    chart_or_table_->setCurrentWidget(shown ? static_cast<QWidget*>(readings_view_) : &chart());
}

void frmNewGraph::toggle_measuring()
{
    std::optional<ChartRange> shown_dates;
    if (const auto& zoom = chart().scene().zoom)
        shown_dates = zoom->dates;
    // Switching on can come to nothing when first_measurement finds no measurement. The button is
    // therefore lit from the result and not from the click.
    measurement_ = measurement_ ? std::nullopt : first_measurement(*data_, shown_dates);
    bar().set_on(GraphCommand::Measure, measurement_.has_value());
    update_measurement();
}

void frmNewGraph::toggle_alarm_levels()
{
    // ShowAlarm must be set before unzoom, which decides by it whether the axes make room for
    // alarm levels or take their plain range.
    ShowAlarm = !bar().is_on(GraphCommand::AlarmLevels);
    bar().set_on(GraphCommand::AlarmLevels, ShowAlarm);
    set_user_setting("GRAPH", "SHOWALARM", true_or_false(ShowAlarm));
    unzoom();
}

void frmNewGraph::toggle_channel(int channel)
{
    const GraphTrace& trace = *data_->trace_of(channel);
    trace.info->HIDE = !trace.info->HIDE;
    // This may undo the toggle: hiding the last visible trace brings all of them back. The HIDE
    // flag therefore has to be read again below and not assumed from the click.
    Set_Random_Subsets();

    // A trace that is called back must not stay out of sight, nor a zoom be left without a trace.
    if (const auto& zoom = chart().scene().zoom) {
        // A zoom holds an optional range for each axis. If it was made without one for axis 1,
        // calling back a trace on axis 1 undoes the zoom. The shown axes are read only now, after
        // Set_Random_Subsets has settled which traces are visible.
        const int first_band = chart().scene().shown_axes().front();
        if (!zoom->values.at(first_band) || (!trace.info->HIDE && !zoom->values.at(trace.axis)))
            chart().undo_zoom();
    }
    Update_Comments();
    update_measurement();
}

} // namespace zento
