/*
 * Shows a port picture and text panels at the left of the status bar and a clock at the right.
 * Other code fills the panels through set_text and set_picture, while a timer owned by the bar
 * rewrites time and date. Their tool tips stay empty until load_captions runs.
 */
#include "app/shell/windows/main_status_bar.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "platform/clock.h"

#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace zento {
namespace {

constexpr QSize picture_size(18, 18);
constexpr int reader_width = 150;
constexpr int reader_state_width = 18;
constexpr int panel_indent = 6;

QIcon icon_of(PortPicture picture)
{
    switch (picture) {
    case PortPicture::Port_Open:
        return QIcon(":/icons/port_open.svg");
    case PortPicture::Port_Closed:
        return QIcon(":/icons/port_closed.svg");
    case PortPicture::USB:
        return QIcon(":/icons/usb.svg");
    case PortPicture::None:
        // Leads to the empty icon, whose null pixmap clears the label in set_picture.
        break;
    }
    return {};
}

QLabel* make_panel(int minimum_width = 0)
{
    // Has no parent yet; the bar takes ownership in addWidget or addPermanentWidget.
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(minimum_width);
    label->setContentsMargins(panel_indent, 0, panel_indent, 0);
    return label;
}

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent), picture_(make_panel()), time_(make_panel()), date_(make_panel())
{
    // A StatusPanel without an entry here makes text() and set_text() throw.
    panels_ = {{StatusPanel::Reader, make_panel(reader_width)},
               {StatusPanel::ReaderState, make_panel(reader_state_width)},
               {StatusPanel::ReadError, make_panel()}};
    picture_->setContentsMargins(panel_indent, 0, 0, 0);
    // A long error text must not widen the window.
    panels_[StatusPanel::ReadError]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    addWidget(picture_);
    addWidget(panels_[StatusPanel::Reader]);
    addWidget(panels_[StatusPanel::ReaderState]);
    // The stretch of 1, against 0 elsewhere, gives this panel the spare width.
    addWidget(panels_[StatusPanel::ReadError], 1);
    addPermanentWidget(time_);
    addPermanentWidget(date_);

    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, &MainStatusBar::show_time);
    tick->start(std::chrono::seconds(1));
    // Fills the clock at once; the timer first fires after a second.
    show_time();
}

QString MainStatusBar::text(StatusPanel panel) const
{
    return panels_.at(panel)->text();
}

void MainStatusBar::set_text(StatusPanel panel, const QString& text)
{
    // Fits several lines into one: "No\n  reply" becomes "No reply".
    panels_.at(panel)->setText(text.simplified());
}

void MainStatusBar::set_picture(PortPicture picture)
{
    picture_->setPixmap(icon_of(picture).pixmap(picture_size));
}

void MainStatusBar::load_captions()
{
    time_->setToolTip(language_text("MAIN_FORM_TOOLBAR", "SYSTEM_TIME"));
    date_->setToolTip(language_text("MAIN_FORM_TOOLBAR", "SYSTEM_DATE"));
}

void MainStatusBar::show_time()
{
    // One reading serves both labels, so they agree at midnight.
    const DayNumber moment = the_clock().now();
    time_->setText(format_local_time(moment));
    date_->setText(Format_Local_Date(moment, false));
}

} // namespace zento
