#include "app/core/windows/message_panel.h"

#include "app/core/texts.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

namespace zento {

frmMessagePanel::frmMessagePanel() : ChildForm("frmMessagePanel", Frame::Progress), lblMessage(new QLabel)
{
    setWindowTitle(program_title);

    auto* picture = new QLabel;
    picture->setPixmap(QIcon(":/icons/warning.svg").pixmap(32));

    QFont large = font();
    large.setPointSize(12);
    lblMessage->setFont(large);
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::StyledPanel);
    lblMessage->setMargin(8);
    lblMessage->setMinimumSize(340, 110);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addWidget(lblMessage, 1);
}

void frmMessagePanel::set_message(const QString& text)
{
    lblMessage->setText(text);
}

} // namespace zento
