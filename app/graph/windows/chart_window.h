#pragma once

#include "app/core/windows/form.h"
#include "app/graph/line_thickness.h"
#include "app/graph/windows/graph_bar.h"

class QSplitter;

namespace zento {

class Chart;

/// What the graph windows share: the bar on the left, a panel above the chart, and the commands that change how the
/// chart looks or take it out of the program.
class ChartWindow : public ChildForm {
    Q_OBJECT

public:
    Chart& chart() const { return *chart_; }
    GraphBar& bar() const { return *bar_; }
    bool GraphIsZoomed() const;

    /// Runs a command of the bar; a failure is shown.
    void ButtonBar1_ItemClick(GraphCommand command);

protected:
    /// `settings_section` of the main INI file holds the window's line thickness.
    ChartWindow(const QString& name, const QString& settings_section);

    /// Runs `fill`, and sets the main window's menus for this window. When `fill` raises a failure, that is shown, the
    /// window unloads and the result is false.
    bool load_guarded(const std::function<void()>& fill);
    void on_unload() override;

    /// Lays the window out, once the bar has its items. `lower` is the chart, or a widget that holds it.
    void arrange(QWidget* upper, QWidget* lower);
    /// Gives the upper panel this height: at least a quarter of the window, and a third when it asks for much more.
    void prefer_upper_height(int height);

    /// Runs the shared commands. A window handles its own and passes the rest on.
    virtual void run_command(GraphCommand command);

private:
    void apply_look();
    void toggle(GraphCommand command);
    void show_legend();
    void print_chart();

    GraphBar* bar_;
    Chart* chart_;
    QSplitter* splitter_;
    LineThickness thickness_;
    int font_step_;
};

} // namespace zento
