/*
 * Builds a borderless panel with a picture, two texts and a progress bar, and shows it as soon as
 * it is loaded. The lower label and the bar are public, so the code that loads the panel can write
 * its progress straight into them.
 */
#include "app/core/windows/graph_loading_window.h"

#include "app/core/texts.h"

#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int picture_size = 96;
constexpr int least_width = 400;

} // namespace

frmNewGraphLoading::frmNewGraphLoading()
    : ChildForm("frmNewGraphLoading", Frame::Borderless), lblDownload_info(new QLabel), ProgressBar1(new QProgressBar)
{
    const QString please_wait = language_text("MULTI_GRAPH_LOADING", "PLEASE_WAIT");
    auto* picture = new QLabel;
    picture->setPixmap(QIcon(":/icons/graph.svg").pixmap(picture_size));

    auto* lblPlease_Wait = new QLabel(please_wait);
    QFont large = font();
    large.setPointSize(18);
    lblPlease_Wait->setFont(large);

    lblDownload_info->setText(please_wait);
    // Room for two lines from the start, so the panel need not grow when a longer text replaces
    // the first.
    lblDownload_info->setMinimumSize(least_width, 2 * fontMetrics().height());
    ProgressBar1->setValue(0);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    // The widgets are made without a parent; adding them to the layout hands them to the panel,
    // which then deletes them.
    for (QLabel* label : {picture, lblPlease_Wait, lblDownload_info}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addWidget(ProgressBar1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(panel);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::WaitCursor);
}

void frmNewGraphLoading::on_load()
{
    show();
    frame().repaint(); // The work that follows may not get back to the event loop.
}

} // namespace zento
