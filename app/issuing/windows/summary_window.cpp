/*
 * Shows a summary with an accept and a cancel button, and cancels if no answer comes in time.
 * on_load() sets the deadline and starts tick(), which has the clock call it again every second
 * until the window is no longer loaded or the deadline has passed. The deadline travels from call
 * to call as an argument.
 */
#include "app/issuing/windows/summary_window.h"

#include "app/core/common_texts.h"
#include "app/core/texts.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/clock.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zento {
namespace {

constexpr auto patience = 30s;

} // namespace

frmIssue_Summary::frmIssue_Summary(const QString& summary)
    : DialogForm("frmIssue_Summary"),
      cmdOk(named<QPushButton>("cmdOk", QIcon(":/icons/ok.svg"), resource_text(issue_caption::accept_settings)))
{
    setWindowTitle(program_title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QLabel* text = value_label("summary");
    text->setText(summary);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop);
    text->setMargin(12);
    text->setAutoFillBackground(true);
    text->setBackgroundRole(QPalette::Base);
    text->setFixedWidth(460);

    auto* cmdCancel =
        named<QPushButton>("cmdCancel", QIcon(":/icons/cancel.svg"), resource_text(common_text::cancel_operation));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = row_of({cmdOk, cmdCancel});
    // row_of has already put a stretch at the end; this one at the front centres the buttons
    // between the two.
    buttons->insertStretch(0);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(text);
    column->addLayout(buttons);
}

void frmIssue_Summary::on_load()
{
    tick(the_clock().elapsed() + patience);
}

void frmIssue_Summary::tick(std::chrono::microseconds deadline)
{
    // The window may have been answered since the last tick, and must then be neither rejected nor
    // timed further.
    if (!is_loaded())
        return;
    // Checked only once a second, so the window can stay a little longer than `patience`.
    if (the_clock().elapsed() > deadline) {
        reject();
        return;
    }
    // Focus that has moved to the cancel button comes back here at the next tick.
    cmdOk->setFocus();
    the_clock().after(1s, this, [this, deadline] { tick(deadline); });
}

} // namespace zento
