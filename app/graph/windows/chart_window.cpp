/*
 * Gives graph windows their shared frame: a button bar beside a splitter, a chart, and guarded
 * loading, printing and export. A click on the bar becomes a command, and commands that change the
 * look alter a button, the font step or the line thickness and then call apply_look. That method
 * reads all of this state and hands the chart one complete look, so state has to be changed before
 * it is called. A load that fails is reported, and the window unloads itself.
 */
#include "app/graph/windows/chart_window.h"

#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/graph_loading_window.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/device_collection.h"
#include "app/output/output_texts.h"
#include "app/output/windows/graph_export.h"
#include "platform/chart.h"
#include "platform/failure.h"
#include "platform/printer.h"

#include <QAction>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPainter>
#include <QSplitter>

#include <algorithm>

namespace zento {
namespace {

constexpr int splitter_width = 5;
constexpr double sheet_margin = 0.05;
constexpr int heading_points = 9;

/// Heads the sheet with the company's name, as the configuration promises, and leaves the rest to the graph.
QRectF draw_heading(QPainter& painter, QRectF area)
{
    const QString company = Remove_Nul_Chars(Software_Settings.company_name).trimmed();
    if (company.isEmpty())
        return area;
    // Saved so that the graph is not drawn with the heading's font.
    painter.save();
    QFont font = painter.font();
    font.setPointSize(heading_points);
    painter.setFont(font);
    // Measured for the painter's own device, as a printer's resolution is not the screen's.
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(company, Qt::ElideRight, area.width()));
    painter.restore();
    // One line for the name and half a line of space below it.
    area.setTop(area.top() + 1.5 * metrics.height());
    return area;
}

int font_step_for(int window_width)
{
    // A width of 699 gives step 0, 899 gives 1 and 900 gives 2.
    return window_width < 700 ? 0 : window_width < 900 ? 1 : 2;
}

void report_failed_load(const std::exception& error)
{
    const QString title = "NewGraph - Load Data Info Graph";
    const auto* failure = dynamic_cast<const Failure*>(&error);
    // Exceptions of other types carry no number and are reported with 0.
    const QString number = QString::number(failure ? failure->number() : 0);
    const QString description = QString::fromUtf8(error.what());
    Append_Log_Line("Err= " + description + '[' + number + "] " + title);
    show_warning(description + "  -  " + number, title);
}

bool filled(const std::function<void()>& fill)
try {
    // Belongs to the try block, so it is gone before the handler shows its message.
    const WaitCursor waiting;
    fill();
    return true;
} catch (const std::exception& error) {
    report_failed_load(error);
    return false;
}

} // namespace

ChartWindow::ChartWindow(const QString& name, const QString& settings_section)
    : ChildForm(name, Frame::Maximised), bar_(new GraphBar(this)), chart_(new Chart(this)),
      splitter_(new QSplitter(Qt::Vertical, this)), thickness_(settings_section),
      font_step_(font_step_for(shell().workspace().width()))
{
    chart_->set_time_axis(language_text("MULTI_GRAPH", "TIMEDATE"),
                          [](double date) { return Format_Local_Date(date, false); });
    connect(bar_, &ButtonBar::ItemClick, this, [this](int id) { ButtonBar1_ItemClick(GraphCommand(id)); });
}

bool ChartWindow::load_guarded(const std::function<void()>& fill)
{
    if (shell().session().shows(OnShow::Explorer))
        show_form<frmNewGraphLoading>();
    // A failure has already been reported when filled returns, so the message comes before the
    // loading form is unloaded.
    Graph_Load_Failed = !filled(fill);
    unload_form<frmNewGraphLoading>();
    if (Graph_Load_Failed) {
        shown_download().data_in_file = true; // There is nothing to save.
        unload();
        // The window is unloaded by now, so the caller has to stop here.
        return false;
    }

    // The read window that fetched the readings steps aside when it hears of this (the session).
    shell().Set_Main_Menu_State(name(), false);
    return true;
}

void ChartWindow::on_unload()
{
    chart_->clear();
    clear_device_readings();
    shown_download().annotations_allowed = false;
    // Puts back the menu state that load_guarded switched off.
    shell().Set_Main_Menu_State(name(), true);
}

void ChartWindow::arrange(QWidget* upper, QWidget* lower)
{
    splitter_->addWidget(upper);
    splitter_->addWidget(lower);
    splitter_->setHandleWidth(splitter_width);
    // Neither part can be dragged shut; the minimum heights below keep a tenth of the workspace
    // for each.
    splitter_->setChildrenCollapsible(false);
    // The lower part takes the height that a larger window brings.
    splitter_->setStretchFactor(1, 1);
    const int least_height = shell().workspace().height() / 10;
    upper->setMinimumHeight(least_height);
    lower->setMinimumHeight(least_height);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(bar_);
    layout->addWidget(splitter_, 1);

    // Switched on before apply_look, which reads the bar's buttons.
    bar_->set_on(GraphCommand::Grid, true);
    apply_look();
}

void ChartWindow::prefer_upper_height(int height)
{
    const int whole = shell().workspace().height();
    // In a workspace 800 high, a wish of up to 300 is met but raised to at least 200: 250 stays
    // 250 and 150 becomes 200. A wish of 400 is not met and gets a third, 266.
    const int upper = height <= whole * 3 / 8 ? std::max(height, whole / 4) : whole / 3;
    splitter_->setSizes({upper, whole - upper});
}

bool ChartWindow::GraphIsZoomed() const
{
    return chart_->is_zoomed();
}

void ChartWindow::ButtonBar1_ItemClick(GraphCommand command)
{
    run_guarded([&] { run_command(command); });
}

void ChartWindow::run_command(GraphCommand command)
{
    switch (command) {
    case GraphCommand::Unzoom:
        chart_->undo_zoom();
        return;
    case GraphCommand::Legend:
    case GraphCommand::Grid:
    case GraphCommand::Points:
        toggle(command);
        return;
    case GraphCommand::Monochrome:
        toggle(command);
        // Turning monochrome on brings the legend with it; turning it off leaves the legend as it
        // is.
        if (bar_->is_on(command))
            show_legend();
        return;
    case GraphCommand::FontSize:
        // After the last step it starts again from 0.
        font_step_ = (font_step_ + 1) % ChartLook::font_steps;
        apply_look();
        return;
    case GraphCommand::LineThickness:
        thickness_.step();
        apply_look();
        return;
    case GraphCommand::StandardPrint:
        // The legend has to be on before the chart is drawn for the printer, and it stays on in
        // the window afterwards.
        show_legend();
        print_chart();
        return;
    case GraphCommand::Export:
        // The paths are set up before the menu that leads to the export is opened.
        Setup_Export_Paths();
        shell().popup(MenuItem::mnuPopExport);
        return;
    case GraphCommand::Maximize:
        show_message("Remove max button", Icon::None, Buttons::Ok);
        return;
    default:
        return;
    }
}

void ChartWindow::apply_look()
{
    // set_item takes tooltip and icon together, so the present tooltip is passed back in to change
    // just the icon.
    bar_->set_item(int(GraphCommand::LineThickness), bar_->action(GraphCommand::LineThickness).toolTip(),
                   thickness_.icon());
    chart_->set_look({.legend = bar_->is_on(GraphCommand::Legend),
                      .grid = bar_->is_on(GraphCommand::Grid),
                      .monochrome = bar_->is_on(GraphCommand::Monochrome),
                      .markers = bar_->is_on(GraphCommand::Points),
                      .font_step = font_step_,
                      .line_width = thickness_.pixels()});
}

void ChartWindow::toggle(GraphCommand command)
{
    bar_->set_on(command, !bar_->is_on(command));
    apply_look();
}

void ChartWindow::show_legend()
{
    // Set and not toggled, so a legend that is already on stays on.
    bar_->set_on(GraphCommand::Legend, true);
    apply_look();
}

void ChartWindow::print_chart()
{
    const QString title = chart_->scene().title;
    // Asked before the job is created, so that a refusal starts no print job.
    if (!choose_print(title, 1))
        return;
    PrintJob job(title);
    QRectF area = job.begin_sheet();
    // A twentieth of the width serves all four sides: a sheet 2000 units wide gets margins of 100.
    const double margin = area.width() * sheet_margin;
    // The graph takes the whole sheet inside its margins: its bands grow taller, and nothing of the page is left empty.
    area.adjust(margin, margin, -margin, -margin);
    // The heading is drawn first, while the arguments are worked out, and the chart gets the area
    // left below it.
    chart_->draw(job.painter(), draw_heading(job.painter(), area));
    job.finish();
}

} // namespace zento
