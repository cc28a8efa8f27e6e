/*
 * Polls one logger over and over and shows its live values in a table until the user closes the
 * window. Loading arms a single timer; each tick polls, fills the table, warns of a failure and
 * only then arms the next tick, so the interval counts from the end of a round. Closing and
 * polling share two flags: a close request during a poll is refused but remembered, and the tick
 * carries it out once the poll has returned. The outcome of a poll is also kept for the next tick,
 * which asks before it tries a failed logger again.
 */
#include "app/vt9000/windows/real_time_window.h"

#include "app/core/device_busy.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/windows/hosted_control.h"
#include "platform/clock.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace zento {
namespace {

constexpr auto first_tick = 200ms;
constexpr QSize opening_size(860, 440);
constexpr QSize row_icon_size(32, 32);
constexpr int value_point_size = 15;
constexpr int trend_width = 48;

QString text(const char* key)
{
    return language_text("REALTIME", key);
}

QIcon trend_icon(Trend trend)
{
    switch (trend) {
    case Trend::Rose:
        return QIcon(":/icons/trend_up.svg");
    case Trend::Unchanged:
        return QIcon(":/icons/trend_level.svg");
    case Trend::Fell:
        return QIcon(":/icons/trend_down.svg");
    case Trend::OutOfRange:
        return QIcon(":/icons/error.svg");
    case Trend::None:
        break;
    }
    // Reached by a row without a trend, whose icon column then stays empty.
    return {};
}

/// Keeps the labels of rows without an alarm in line with the others.
QIcon blank_icon()
{
    // A new pixmap has undefined content, so it must be filled before use.
    QPixmap blank(row_icon_size);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

frmRealTime::frmRealTime(const QString& serial)
    : DialogForm("frmRealTime"), ListView1(new QTreeWidget), cmdClose(new QPushButton(text("CLOSE"))), monitor_(serial)
{
    setWindowTitle(monitor_.title());
    resize(opening_size);

    QFont large = font();
    large.setPointSize(value_point_size);
    ListView1->setFont(large);
    ListView1->setIconSize(row_icon_size);
    ListView1->setRootIsDecorated(false);
    ListView1->setAlternatingRowColors(true);
    ListView1->setSelectionMode(QAbstractItemView::NoSelection);
    ListView1->setFocusPolicy(Qt::NoFocus);
    ListView1->setHeaderLabels({text("CHANNEL"), text("DESCRIPTOR"), text("PROCESS_VALUE"), text("TYPE"), {}});

    QHeaderView* header = ListView1->header();
    header->setStretchLastSection(false);
    // Widths are counted in letters of the table's enlarged font, so they follow the font size:
    // with a Z of 12 pixels the channel column gets 96.
    const int letter = QFontMetrics(large).horizontalAdvance('Z');
    header->resizeSection(Channel, 8 * letter);
    header->resizeSection(Descriptor, 16 * letter);
    header->resizeSection(Value, 13 * letter);
    header->setSectionResizeMode(Type, QHeaderView::Stretch);
    header->setSectionResizeMode(TrendIcon, QHeaderView::Fixed);
    header->resizeSection(TrendIcon, trend_width);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &frmRealTime::accept);
}

void frmRealTime::on_load()
{
    schedule_tick(first_tick);
}

bool frmRealTime::can_unload()
{
    // The flag is set in either case, but only tick() acts on it. By then poll() has put polling_
    // back to false, so its own unload is no longer refused here.
    Close_Requested = true;
    return !polling_;
}

void frmRealTime::schedule_tick(std::chrono::milliseconds delay)
{
    the_clock().after(delay, this, [this] { tick(); });
}

void frmRealTime::tick()
{
    // The timer may still fire after the window has been unloaded; without this check it would
    // poll for a closed window.
    if (!is_loaded())
        return;
    // Poll_Result is still that of the round before, so the question comes one interval after the
    // warning. A refusal closes the window.
    if (!Poll_Result && !ask_yes_no(text("RETRY_COMMS"))) {
        unload();
        return;
    }

    poll();
    // Checked before the rows and the warning, so a user who closed the window during the poll
    // gets no further message from it.
    if (Close_Requested) {
        unload();
        return;
    }
    show_rows();
    if (!Poll_Result)
        show_warning(text("REALTIME_ERROR") + "\n\n" + poll_problems_.summary());
    if (isMinimized())
        showNormal();
    schedule_tick(monitor_.interval());
}

void frmRealTime::poll()
{
    // Restored on each way out, an exception included; a flag left true would make can_unload()
    // refuse for good.
    const QScopedValueRollback polling(polling_, true);
    const DeviceBusy busy;
    const WaitCursor hourglass;
    poll_problems_ = {};
    const QMetaObject::Connection noting =
        connect(&ctlVT90001(), &vt9000::ctlVT9000::ReplyRejected,
                [this](vt9000::FT_ERRORS code) { poll_problems_.add(vt9000_problem(DeviceStatus::fault(code))); });
    // Without this each round would leave one more connection behind, and a reply rejected in the
    // third round would be noted three times.
    const auto stop_noting = qScopeGuard([&] { disconnect(noting); });
    Poll_Result = monitor_.Poll_RealTime_Values(ctlVT90001());
    if (!Poll_Result)
        poll_problems_.add(vt9000_problem(Poll_Result));
}

void frmRealTime::show_rows()
{
    setWindowTitle(monitor_.title());
    // Deletes the items of the last round; the new ones belong to the tree through their
    // constructor.
    ListView1->clear();
    for (const LiveRow& row : monitor_.rows()) {
        auto* item = new QTreeWidgetItem(ListView1, {row.label, row.name, row.value, row.type});
        item->setIcon(Channel, row.alarm ? QIcon(":/icons/alarm_bell.svg") : blank_icon());
        item->setIcon(TrendIcon, trend_icon(row.trend));
    }
}

} // namespace zento
