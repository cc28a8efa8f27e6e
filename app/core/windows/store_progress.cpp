#include "app/core/windows/store_progress.h"

#include "app/core/common_texts.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "platform/clock.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int text_width = 320;

} // namespace

frmStoreProgress::frmStoreProgress(const QString& what)
    : DialogForm("frmStoreProgress"), cmdCancel(named<QPushButton>("cmdCancel", QIcon(":/icons/cancel.svg"),
                                                                   resource_text(common_text::cancel_operation)))
{
    setWindowTitle(program_title);
    auto* lblWhat = named<QLabel>("lblWhat", what);
    lblWhat->setTextFormat(Qt::PlainText);
    lblWhat->setWordWrap(true);
    lblWhat->setMinimumWidth(text_width);

    auto* activity = new QProgressBar;
    activity->setRange(0, 0);
    activity->setTextVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWhat);
    layout->addWidget(activity);
    layout->addLayout(buttons);
}

StoreProgress::StoreProgress(QString what)
    : what_(std::move(what)), started_(the_clock().elapsed()), inner_(static_cast<bool>(store_waiting))
{
    if (!inner_)
        hook_.emplace([this] { return go_on(); });
}

StoreProgress::~StoreProgress()
{
    hook_.reset();
    if (window_) {
        QObject::disconnect(window_, nullptr, nullptr, nullptr);
        window_->unload();
    }
}

bool StoreProgress::go_on()
{
    if (cancelled_)
        return false;
    if (!window_ && the_clock().elapsed() - started_ >= shown_after) {
        auto* window = load_form<frmStoreProgress>(what_);
        if (window) {
            window_ = window;
            QObject::connect(window, &Form::unloaded, [this] { cancelled_ = true; });
            window->show_beside_work();
        }
    }
    // The window is modal: the events that reach the rest of the program now are repaints and timers, never a
    // command, while the Cancel takes its click.
    if (window_)
        QApplication::processEvents();
    return !cancelled_;
}

} // namespace zento
