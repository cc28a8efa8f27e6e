#pragma once

#include "app/core/windows/form.h"
#include "platform/chart_scene.h"

#include <optional>

class QTableView;

namespace zento {

class Chart;
class ShownDownload;
struct TAG_INFO;
class ReportTabs;
class TagReadingsModel;

/// The graph and the readings table of the legacy download on show.
class frmGraphRpt : public ChildForm {
public:
    frmGraphRpt();

    /// Set while the report is closed to be built again, which keeps its download.
    static inline bool redraw_in_progress = false;

    /// The user's choice to mark each reading on the trace.
    static inline bool reading_markers = false;

    /// Builds the table and the graph from the readings of the legacy tag on show.
    void show_readings();
    /// Draws the graph again with the present title, trace colour and markers.
    void redraw();

    /// Whether it shows less than the full time range, or another than the full value range.
    bool is_zoomed() const;
    void set_value_range(ChartRange range);
    void unzoom();

    /// False when the table was hidden as the report was built.
    bool has_table() const { return has_table_; }
    const TagReadingsModel& readings() const { return *model_; }

    /// The record of the legacy tag that it shows.
    const TAG_INFO& tag() const;

    /// Shows that the download is now in its tag file.
    void download_saved();

    Chart* const picGraph_Area;
    QTableView* const FlxGrid;
    ReportTabs* const tabLogger_Info;

private:
    void on_load() override;
    bool can_unload() override;
    void on_unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void set_up_grid();
    void build_graph();
    void follow_zoom();
    void show_divisions();
    void place_cursors();
    void read_cursors();
    void toggle_selected_rows();

    ShownDownload& download_;
    TagReadingsModel* model_;
    std::optional<ChartRange> chosen_values_;
    bool has_table_ = false;
};

} // namespace zento
