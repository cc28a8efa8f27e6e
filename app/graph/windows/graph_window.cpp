// Loading and closing the graph window.

#include "app/graph/windows/graph_window.h"

#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/graph/graph_data.h"
#include "app/graph/level_lines.h"
#include "app/graph/logger_texts.h"
#include "app/graph/readings_table.h"
#include "app/graph/windows/channel_tree.h"
#include "app/graph/windows/readings_view.h"
#include "app/loggers/alarm_warning.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/shown_download.h"
#include "app/output/picture_file.h"
#include "app/output/return_records.h"
#include "app/store/windows/unsaved_download.h"
#include "platform/chart.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/user_settings.h"

#include <QAction>
#include <QStackedWidget>

namespace zento {
namespace {

constexpr QSize service_picture_size(2000, 1000);

/// Tells the user which channels of the logger on show raised an alarm, if any did and its graph loaded.
void Show_Channel_Alarm_Warning()
{
    if (Graph_Load_Failed || !shown_logger())
        return;
    const QStringList channels = alarmed_channels(*shown_logger());
    if (!channels.isEmpty())
        show_information(language_text("ALARM", "ALARMWARNING") + "\n\n" + channels.join('\n') + '\n');
}

} // namespace

bool show_multi_trace_graph()
{
    if (show_form<frmNewGraph>()) {
        Show_Channel_Alarm_Warning();
        // The logger is used without a test here because loading the window raises a failure when
        // there is none.
        if (const QString note = unknown_input_note(*shown_logger()); !note.isEmpty())
            show_warning(note);
        return true;
    }
    clear_loggers();
    return false;
}

frmNewGraph::frmNewGraph()
    : ChartWindow("frmNewGraph", "MULTI_GRAPH"), tree_(new ChannelTree(this)), readings_view_(new ReadingsView(this)),
      chart_or_table_(new QStackedWidget(this))
{
    // Chart and table are pages of one stack, so showing one hides the other. The stack carries
    // the frame for both, which is why the table's own is removed below.
    chart_or_table_->setFrameShape(QFrame::StyledPanel);
    chart_or_table_->addWidget(&chart());
    chart_or_table_->addWidget(readings_view_);
    readings_view_->setFrameShape(QFrame::NoFrame);
}

void frmNewGraph::on_load()
{
    // After a failure the window is already unloading, so nothing more is set up or connected.
    if (!load_guarded([this] { Load_Data_Into_Graph(); }))
        return;

    shell().action(MenuItem::mnu_Export_File).setEnabled(false);
    show_save_state();
    Save_Graph_Snapshot_For_Service();

    // The signals are connected only after loading, so that no handler runs while the data and the
    // chart are half filled.
    connect(&chart(), &Chart::zoom_changed, this, &frmNewGraph::Update_Channel_Statistics);
    connect(&chart(), &Chart::pointer_moved, this, &frmNewGraph::show_values_at);
    connect(&chart(), &Chart::cursor_moved, this, [this](int cursor, DayNumber date) {
        (cursor == 0 ? measurement_->T1 : measurement_->T2) = date;
        update_measurement();
    });
    connect(tree_, &ChannelTree::colour_requested, this, &frmNewGraph::pick_colour);
    connect_annotations();
    connect(&shown_download(), &ShownDownload::stored, this, &frmNewGraph::download_saved);
}

void frmNewGraph::Load_Data_Into_Graph()
{
    log_separator();
    Append_Log_Line("Load Data into graph- start");
    // load_guarded catches this failure, shows it and unloads the window.
    if (!shown_logger())
        throw Failure(invalid_argument, "NewGraph", "There is no logger to show");
    Device_Collection.resize(1);
    Device_Readings.resize(1);
    Append_Log_Line(QString("Number of Scales = %1").arg(Count_Graph_Scales(*shown_logger())));
    Append_Log_Line(QString("Number of Profiles = %1").arg(Count_Graph_Profiles(*shown_logger())));

    const QString language = graph_engine_lang_dll();
    Append_Log_Line(language.isEmpty() ? "No language set for graph engine" : "graph engine set to:" + language);

    // A download that did not come from a file has no stored checksum result or restriction, so
    // the shared flags are set afresh and do not carry over from the one shown before.
    if (!shown_download().data_in_file) {
        shown_download().checksum_failed = false;
        shown_download().annotations_allowed = true;
    }
    // Everything below reads data_, so it is built first. The order after it matters too: the bar
    // needs its items before arrange(), and the tree must be filled before its full height is
    // asked for.
    data_.emplace(*shown_logger(), shown_download().samples());

    fill_bar();
    arrange(tree_, chart_or_table_);
    fill_chart();
    tree_->fill(*data_);
    prefer_upper_height(tree_->full_height());
    Set_Random_Subsets();
    show_alarm_levels_as_preferred();

    // The table comes first: it settles the lethality constants.
    readings_ = Load_Readings_Table(*data_);
    readings_view_->show_table(readings_, data_->dates);
    Update_Channel_Statistics();
    Update_Comments();
    // Taken last, when the loaded comments are in place. download_saved takes it again after a
    // save.
    stored_annotations_ = annotations_now();

    Append_Log_Line("Load Data into graph- end");
    log_separator();
}

void frmNewGraph::fill_bar()
{
    using enum GraphCommand;
    bar().add({Unzoom, Save, Legend, Grid, Monochrome, StandardPrint, EnhancedPrint, Maximize, FontSize,
               GraphCommand::LineThickness, Export, Table, Points, AlarmLevels});
    bar().action(Maximize).setVisible(false);
    bar().add_separator();
    // One button for each trace, in channel order, so a channel without a trace has none.
    for (const GraphTrace* trace : data_->traces_by_channel())
        bar().add({channel_command(trace->channel)});
    bar().add_separator();
    bar().add({ReaderLog, Manifest, Measure});

    bar().action(ReaderLog).setVisible(data_->logger.keeps_reader_log());
    bar().action(Measure).setEnabled(data_->reading_count() > 0);
    // Alarm levels start as on; show_alarm_levels_as_preferred may switch them off later, so it
    // must run after this method.
    bar().set_on(AlarmLevels, true);
}

void frmNewGraph::fill_chart()
{
    // A trace names its axis by number, so the axes go in first and in the order of data_->axes.
    for (const GraphAxis& axis : data_->axes)
        chart().add_axis({axis.title, axis.range});
    for (const GraphTrace& trace : data_->traces)
        chart().add_trace({trace.label(), trace.axis, data_->dates, trace.shown, trace.colour}, trace.shown_extremes);

    // The default title is written into the shared download and not just onto the chart, so later
    // readers of graph_title find it too.
    if (shown_download().graph_title.trimmed().isEmpty())
        shown_download().graph_title = location_text(data_->logger);
    chart().set_title(graph_title_text(data_->logger, data_->serial_no));
    chart().set_subtitle(shown_download().graph_title.trimmed());
    // simplified() turns line breaks of the chart's title into blanks, as a window title has one
    // line.
    setWindowTitle(chart().scene().title.simplified());
}

void frmNewGraph::show_alarm_levels_as_preferred()
{
    // Levels that were crossed are shown whatever the user prefers.
    ShowAlarm = user_setting("GRAPH", "SHOWALARM", "FALSE").compare("True", Qt::CaseInsensitive) == 0;
    // Levels are hidden only if the setting is not "True", there is exactly one trace and it
    // stayed within its levels. With two or more traces they stay on whatever the setting says.
    if (!ShowAlarm && data_->traces.size() == 1 && stayed_within_alarm_levels(data_->traces.front())) {
        show_alarm_levels(nullptr);
        bar().set_on(GraphCommand::AlarmLevels, false);
    }
}

// Three cases: a download not yet in a file offers "Save"; a stored one that allows annotations
// offers "Save Changes"; a stored one that does not allow them shows "Save" disabled.
void frmNewGraph::show_save_state()
{
    const bool stored = shown_download().data_in_file;
    bar().set_on(GraphCommand::Save, stored && shown_download().annotations_allowed);
    bar().action(GraphCommand::Save).setEnabled(!stored || shown_download().annotations_allowed);
    agree_file_menu_save();
}

void frmNewGraph::agree_file_menu_save()
{
    // The menu copies the state of the bar's button, so call this after the button has been set.
    shell().action(MenuItem::mnuSave_Graph_File).setEnabled(bar().action(GraphCommand::Save).isEnabled());
}

void frmNewGraph::Save_Graph_Snapshot_For_Service()
try {
    const int type = data_->logger.logger_type;
    // A picture is made only for a new download from a 1-Wire logger other than TYPE_VT66T. An
    // empty record name below also means that none is written.
    if (shown_download().data_in_file || !is_onewire_type(type) || type == TYPE_VT66T)
        return;
    const QString record = Open_RMA_Record(data_->logger.Serial_No, button_type_of(type));
    if (!record.isEmpty())
        write_picture(file_beside_record(record, "jpg"), chart().picture(service_picture_size), PictureFormat::Jpeg);
} catch (const std::exception& failure) {
    // The download matters more than its picture.
    show_failure(failure, Icon::Warning, "NewGraph - Load");
}

// The signal comes from the shared download, which does not belong to this window and can send it
// after the window has closed.
void frmNewGraph::download_saved()
{
    // A window that has been closed waits to be deleted; it shows nothing any more.
    if (!is_loaded() || !data_)
        return;
    // A save may have carried over the title, comments and lines that the file held already.
    chart().set_subtitle(shown_download().graph_title.trimmed());
    Update_Comments();
    Update_Horizontal_Lines();
    // Taken after the comments and lines are refreshed, so annotations carried over from the file
    // count as stored.
    stored_annotations_ = annotations_now();
    bar().set_on(GraphCommand::Save, true);
    bar().action(GraphCommand::Save).setEnabled(true);
    agree_file_menu_save();
}

// The decision is left to may_close_download, which is given the shared download and not this
// window's data.
bool frmNewGraph::can_unload()
{
    return may_close_download(shown_download());
}

} // namespace zento
