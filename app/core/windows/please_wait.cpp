#include "app/core/windows/please_wait.h"

#include "app/core/texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace zento {

frmPleaseWait::frmPleaseWait() : DialogForm("frmPleaseWait")
{
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* Image1 = new QLabel;
    Image1->setPixmap(QIcon(":/icons/hourglass.svg").pixmap(32));
    auto* Label1 = new QLabel(language_text("MULTI_GRAPH_LOADING", "PLEASE_WAIT"));
    QFont large = font();
    large.setPointSize(18);
    Label1->setFont(large);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(24, 16, 32, 16);
    row->setSpacing(16);
    row->addWidget(Image1);
    row->addWidget(Label1, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(panel);
}

} // namespace zento
