#pragma once

#include "app/shell/windows/config/config_page.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace zento {

class GraphOptionsTree;

/// The options of all graphs, and on a page of their own those of the single-tag graph.
class GraphPage : public ConfigPage {
public:
    GraphPage();

    void load_captions() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

    void Enable_Legacy_Graph_Options(bool enabled);

private:
    QWidget* build_legacy_page();
    void pick_trace_colour();
    void draw_sample();

    GraphOptionsTree* TreeView1;
    QTabWidget* pages_;
    QLabel* locked_notice_;
    QGroupBox* fraSingleTraceGraphing;
    QLabel* lblTrace_Colour;
    QToolButton* picProbeColour;
    QCheckBox* chkHeavy_Trace;
    QLabel* lblDisplayOnGraph;
    QList<QCheckBox*> chkShow_Var;
};

} // namespace zento
