/*
 * Shows the lines and the progress bar of an issue in a child window, and puts the owner manifest
 * question on behalf of the sequence that drives it.
 */
#include "app/issuing/windows/issue_progress_window.h"

#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/issuing/windows/owner_manifest_window.h"
#include "app/issuing/windows/page_widgets.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <algorithm>

namespace zento {
namespace {

constexpr int full = 100;
constexpr int nearly_full = 98;

} // namespace

frmIssue_Progress::frmIssue_Progress()
    : ChildForm("frmIssue_Progress", Frame::Progress), lines_(named<QPlainTextEdit>("lines")),
      prgIssue_ProgressBar(named<QProgressBar>("prgIssue_ProgressBar"))
{
    setWindowTitle(language_text("READ_TAG", "SETTING_LOGGER"));
    setCursor(Qt::WaitCursor);
    lines_->setReadOnly(true);
    lines_->setFocusPolicy(Qt::NoFocus);
    // The text area then takes on the window's wait cursor in place of its own.
    lines_->viewport()->unsetCursor();
    lines_->setMinimumSize(400, 340);
    prgIssue_ProgressBar->setRange(0, full);
    prgIssue_ProgressBar->setValue(0);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lines_);
    column->addWidget(prgIssue_ProgressBar);
}

void frmIssue_Progress::on_load()
{
    unload_form("frmRead_Tag");
    unload_form("frmGraphRpt");

    // Towards the corner, so that the sequence's message boxes leave the lines in view.
    show();
    // Measured after show(), when the frame has its size. With 800 pixels to spare the window
    // moves 100 in; a frame larger than the workspace stays at 0.
    const QSize spare = shell().workspace().size() - frame().size();
    frame().move(std::max(0, spare.width() / 8), std::max(0, spare.height() / 8));
}

void frmIssue_Progress::print(const QString& line)
{
    lines_->appendPlainText(line);
    // Paints at once, without waiting for the event loop, so the line appears even while the
    // caller keeps the thread busy.
    frame().repaint();
}

void frmIssue_Progress::advance(int percent)
{
    // A step from 97 by 5 ends at 100, but from 98 on only complete() moves the bar.
    if (prgIssue_ProgressBar->value() < nearly_full)
        prgIssue_ProgressBar->setValue(std::min(full, prgIssue_ProgressBar->value() + percent));
}

void frmIssue_Progress::complete()
{
    prgIssue_ProgressBar->setValue(full);
}

void frmIssue_Progress::withdraw()
{
    hide();
}

QString frmIssue_Progress::ask_owner_manifest(int length)
{
    frmOwner_Manifest dialog(length);
    dialog.show_modal();
    return dialog.text();
}

} // namespace zento
