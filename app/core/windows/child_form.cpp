#include "app/core/windows/form.h"

#include "app/core/device_busy.h"
#include "app/core/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

#include <algorithm>

namespace zento {
namespace {

using Frame = ChildForm::Frame;

bool is_sizable(Frame style)
{
    return style == Frame::Sizable || style == Frame::Maximised;
}

Qt::WindowFlags frame_flags(Frame style)
{
    const Qt::WindowFlags titled = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const Qt::WindowFlags closable = titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // The small ones stay on top: behind a graph they would keep the menus locked for no reason that the user can see.
    switch (style) {
    case Frame::Fixed:
        return closable | Qt::WindowStaysOnTopHint;
    case Frame::Progress:
        return titled | Qt::WindowStaysOnTopHint;
    case Frame::Borderless:
        return Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case Frame::Sizable:
    case Frame::Maximised:
        break;
    }
    return closable | Qt::WindowMinMaxButtonsHint;
}

/// Leaves the decision to close to the window inside.
class ChildFrame : public QMdiSubWindow {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (widget())
            widget()->close();
    }
};

} // namespace

ChildForm::ChildForm(const QString& name, Frame style) : Form(name, nullptr), style_(style), frame_(new ChildFrame)
{
    const QScopedValueRollback building(changing_visibility_, true);
    setWindowFlags(Qt::Widget);
    setAutoFillBackground(true);
    if (Shell::instance())
        shell().workspace().addSubWindow(frame_, frame_flags(style));
    frame_->setWidget(this);
    frame_->setWindowIcon(QApplication::windowIcon());
    frame_->hide();
    if (!is_sizable(style))
        frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

ChildForm::~ChildForm()
{
    // The frame is already on its way out when it is the one that deletes this window.
    if (!dynamic_cast<ChildFrame*>(parentWidget()))
        return;
    changing_visibility_ = true;
    frame_->setWidget(nullptr);
    delete frame_;
}

QMdiSubWindow& ChildForm::frame() const
{
    return *frame_;
}

void ChildForm::setVisible(bool visible)
{
    if (visible && !is_loaded())
        return;
    if (changing_visibility_ || !frame_) {
        Form::setVisible(visible);
        return;
    }

    const QScopedValueRollback changing(changing_visibility_, true);
    if (!visible) {
        // A maximised frame that is only hidden would keep its buttons in the menu bar and its name in the title.
        if (!is_loaded() && frame_->isMaximized())
            frame_->showNormal();
        frame_->hide();
        Form::setVisible(false);
        return;
    }

    Form::setVisible(true);
    if (!std::exchange(placed_, true))
        place_frame();
    frame_->show();
    frame_->raise();
    if (QMdiArea* area = frame_->mdiArea())
        area->setActiveSubWindow(frame_);
}

void ChildForm::place_frame()
{
    QSize size = frame_->sizeHint();
    if (const QMdiArea* area = frame_->mdiArea(); area && is_sizable(style_))
        size = size.boundedTo(area->viewport()->size());
    frame_->resize(size);
    Centre_Child_Form(*this);
    if (style_ == Frame::Maximised)
        frame_->showMaximized();
}

void ChildForm::done(int result)
{
    if (!device_busy())
        Form::done(result);
}

void ChildForm::showEvent(QShowEvent* event)
{
    // QDialog would move the window to the middle of the screen, and so out of its frame.
    QWidget::showEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void ChildForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && style_ != Frame::Fixed)
        event->ignore();
    else
        Form::keyPressEvent(event);
}

void Centre_Child_Form(ChildForm& window)
{
    QMdiSubWindow& frame = window.frame();
    if (!window.is_loaded() || !frame.mdiArea() || frame.isMaximized())
        return;
    const QSize spare = frame.mdiArea()->viewport()->size() - frame.size();
    frame.move(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
}

} // namespace zento
