/*
 * Builds the settings page for graphs as two tabs, an options tree and a page for the legacy
 * graph, and copies their state into a settings record on request. The constructor fills the
 * widgets from `Software_Settings`, `load_captions()` gives them their texts, and `store()` writes
 * them to the record it is handed. The statistics table ties each check box to its caption and its
 * setting by position. The colour button doubles as a preview, redrawn by `draw_sample()` when the
 * colour or the thickness changes.
 */
#include "app/shell/windows/config/graph_page.h"

#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/shell/windows/config/config_captions.h"
#include "app/shell/windows/config/graph_options_tree.h"
#include "platform/colours.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zento {
namespace {

using Settings = SOFTWARE_SETTINGS;

constexpr QSize sample_size(180, 60);

// Pairs a caption with the setting that its check box shows. The member pointer lets one loop read
// or write the flag in whichever settings record is at hand.
struct Statistic {
    int text_id;
    bool Settings::*shown;
};

// The position in this table is also the position in `chkShow_Var`, so a new row gets its box,
// caption and storage without further code.
constexpr Statistic statistics[] = {
    {config_caption::show_maximum, &Settings::graph_show_max},
    {config_caption::show_minimum, &Settings::graph_show_min},
    {config_caption::show_range, &Settings::graph_show_range},
    {config_caption::show_mean, &Settings::graph_show_mean},
    {config_caption::show_mkt, &Settings::graph_show_mkt},
    {config_caption::show_activation_energy, &Settings::graph_show_ae},
};

} // namespace

// The widgets are created without a parent; the tabs and layouts below take ownership of them.
GraphPage::GraphPage()
    : TreeView1(new GraphOptionsTree), pages_(named<QTabWidget>("SSTab2")), locked_notice_(new QLabel),
      fraSingleTraceGraphing(new QGroupBox), lblTrace_Colour(new QLabel),
      picProbeColour(named<QToolButton>("picProbeColour")), chkHeavy_Trace(named<QCheckBox>("chkHeavy_Trace")),
      lblDisplayOnGraph(new QLabel)
{
    // The tabs start without text. `load_captions()` names them by index, so the tree has to stay
    // first and the legacy page second.
    pages_->addTab(TreeView1, {});
    pages_->addTab(build_legacy_page(), {});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locked_notice_);
    layout->addWidget(pages_);

    // An open graph keeps the unit that it was drawn in, but would take new comments and lines to be in the new one.
    const bool locked = shell().session().shows(OnShow::Graph);
    // The lock covers the tree alone; the legacy tab stays usable while a graph is open.
    TreeView1->setDisabled(locked);
    locked_notice_->setVisible(locked);

    picProbeColour->setIconSize(sample_size);
    // Any stored width other than 1 counts as heavy. A stored 3 shows as checked and becomes 2 at
    // the next `store()`.
    chkHeavy_Trace->setChecked(Software_Settings.trace_width != 1);
    draw_sample();
    connect(picProbeColour, &QToolButton::clicked, this, &GraphPage::pick_trace_colour);
    connect(chkHeavy_Trace, &QCheckBox::toggled, this, &GraphPage::draw_sample);
}

// Must run once per page, since it appends to `chkShow_Var`; a second run would break the match
// with `statistics`.
QWidget* GraphPage::build_legacy_page()
{
    auto* trace = new QVBoxLayout;
    trace->addWidget(lblTrace_Colour);
    trace->addWidget(picProbeColour);
    trace->addWidget(chkHeavy_Trace);
    trace->addStretch();

    auto* shown = new QVBoxLayout;
    shown->addWidget(lblDisplayOnGraph);
    for (const Statistic& statistic : statistics) {
        // The size before the append numbers the box, so the six boxes are named `chkShow_Var0` to
        // `chkShow_Var5`.
        chkShow_Var.append(named<QCheckBox>(QString("chkShow_Var%1").arg(chkShow_Var.size())));
        chkShow_Var.back()->setChecked(Software_Settings.*statistic.shown);
        shown->addWidget(chkShow_Var.back());
    }
    shown->addStretch();

    auto* columns = new QHBoxLayout(fraSingleTraceGraphing);
    columns->addLayout(trace);
    columns->addSpacing(24);
    columns->addLayout(shown, 1);

    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(fraSingleTraceGraphing);
    return page;
}

void GraphPage::load_captions()
{
    TreeView1->load_captions();
    pages_->setTabText(0, language_text("ZYNTRA_CONFIG", "GRAPH_SETTINGS"));
    pages_->setTabText(1, language_text("ZYNTRA_CONFIG", "LEGACY_GRAPH_SETTINGS"));
    fraSingleTraceGraphing->setTitle(language_text("ZYNTRA_CONFIG", "LEGACY_GRAPHS_ONLY"));
    locked_notice_->setText(language_text("ZYNTRA_CONFIG", "CLOSE_GRAPH_FIRST"));
    lblTrace_Colour->setText(resource_text(config_caption::trace_colour));
    chkHeavy_Trace->setText(resource_text(config_caption::heavy_trace));
    lblDisplayOnGraph->setText(resource_text(config_caption::display_on_graph));
    for (qsizetype index = 0; index < chkShow_Var.size(); ++index)
        chkShow_Var[index]->setText(resource_text(statistics[index].text_id));
}

void GraphPage::store(Settings& settings) const
{
    TreeView1->store(settings);
    settings.trace_width = chkHeavy_Trace->isChecked() ? 2 : 1;
    for (qsizetype index = 0; index < chkShow_Var.size(); ++index)
        settings.*statistics[index].shown = chkShow_Var[index]->isChecked();

    // The fixed range is held in °C, and reads -40 to 150 in either unit.
    settings.graph_scale_min = -40;
    // 66 °C is 150.8 °F, which gives the upper end of about 150 in Fahrenheit. The lower end needs
    // no such choice, because -40 is the same temperature in both units.
    settings.graph_scale_max = settings.fahrenheit() ? 66 : 150;
}

void GraphPage::Enable_Legacy_Graph_Options(bool enabled)
{
    fraSingleTraceGraphing->setEnabled(enabled);
}

// The picker opens at the lower left corner of the button. The sample takes its colour from
// `Software_Settings`, so it is redrawn after the picker call; `store()` here sets no colour
// itself.
void GraphPage::pick_trace_colour()
{
    shell().Show_Colour_Picker(from_stored_colour(Software_Settings.trace_colour),
                               picProbeColour->mapToGlobal(picProbeColour->rect().bottomLeft()));
    draw_sample();
}

// Uses the thickness that is checked now, not the stored one, so the preview follows the box
// before anything is stored.
void GraphPage::draw_sample()
{
    constexpr QPoint trace[] = {{8, 46}, {48, 16}, {88, 38}, {128, 12}, {172, 32}};

    // The pixmap is sized in device pixels but drawn in logical ones: at a ratio of 2 it holds 360
    // x 120 pixels, while the trace still uses coordinates within 180 x 60.
    QPixmap sample(sample_size * devicePixelRatio());
    sample.setDevicePixelRatio(devicePixelRatio());
    sample.fill(Qt::white);

    QPainter painter(&sample);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(from_stored_colour(Software_Settings.trace_colour), chkHeavy_Trace->isChecked() ? 2 : 1));
    painter.drawPolyline(trace, std::size(trace));
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    picProbeColour->setIcon(sample);
}

} // namespace zento
