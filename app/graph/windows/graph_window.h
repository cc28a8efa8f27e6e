#pragma once

#include "app/graph/graph_data.h"
#include "app/graph/measurement.h"
#include "app/graph/windows/chart_window.h"
#include "app/output/graph_pdf.h"
#include "app/output/text_table.h"

#include <optional>

class QStackedWidget;

namespace zento {

class ChannelTree;
class ReadingsView;

/// Shows the first logger of the download on show. When the graph cannot be built the user is told, the loggers are
/// dropped and the result is false.
bool show_multi_trace_graph();

/// The graph of the first logger of the download on show, which must stay there while the graph is loaded. It draws
/// copies of the readings; the download keeps them as they came.
class frmNewGraph : public ChartWindow {
    Q_OBJECT

public:
    frmNewGraph();

    ChannelTree& channel_tree() const { return *tree_; }
    ReadingsView& readings_view() const { return *readings_view_; }
    const TextTable& readings_table() const { return readings_; }

    /// Writes the readings table to a file. A failure is shown and gives false.
    bool transfer_Table_to_CSV(const QString& file_name) const;

    /// The time of every sample, whatever the zoom.
    const std::vector<DayNumber>& sample_times() const { return *data_->dates; }
    /// Every value of one subset (a channel's `SubSet`), whether or not its trace is drawn, in degrees Celsius for a
    /// temperature.
    const std::vector<float>& subset_values(int subset) const { return data_->traces.at(subset).readings; }

    /// The bar's Save, which the File menu's Save Graph also runs: the download, or after a first save the changes to
    /// its comments and lines.
    void save();

private:
    // Loading and closing
    void on_load() override;
    bool can_unload() override;
    void Load_Data_Into_Graph();
    void fill_bar();
    void fill_chart();
    void show_alarm_levels_as_preferred();
    void show_save_state();
    void download_saved();
    void Save_Graph_Snapshot_For_Service();

    // The bar
    void run_command(GraphCommand command) override;
    void save_changes();
    /// The File menu's Save Graph offers what the bar's Save offers.
    void agree_file_menu_save();
    void export_data();
    void print_report();
    GraphReport report() const;
    void show_reader_log();
    void toggle_table();
    void toggle_measuring();
    void toggle_alarm_levels();
    void toggle_channel(int channel);

    // Traces and axes
    void Set_Random_Subsets();
    void show_alarm_levels(const GraphTrace* trace);
    void unzoom();
    void Update_Channel_Statistics();
    void show_values_at(DayNumber date);
    void pick_colour(int subset, QPoint position);
    void update_measurement();

    // Comments and lines
    void connect_annotations();
    void Update_Comments();
    void Update_Horizontal_Lines();
    void show_annotation_menu();
    void edit_subtitle();
    void clear_comments();
    void clear_lines();
    void show_comment_pointing_at(DayNumber date);
    void point_comment_at(DayNumber date);
    /// The title, comments and lines, as the file stores them.
    QStringList annotations_now() const;
    /// Tells the download whether its annotations differ from those that its file holds.
    void note_annotation_edits();

    ChannelTree* tree_;
    ReadingsView* readings_view_;
    QStackedWidget* chart_or_table_;

    std::optional<GraphData> data_;
    TextTable readings_;
    std::optional<Measurement> measurement_;
    bool ShowAlarm = true;                    ///< Un-zooming keeps the alarm levels.
    const GraphTrace* alarm_trace_ = nullptr; ///< Whose alarm levels are drawn.
    int CommentUnderEdit = 0;                 ///< The id of the comment last clicked.
    bool Moving_Comment_Pointer = false;
    QStringList stored_annotations_; ///< As they were opened or last stored.
};

} // namespace zento
