/*
 * Shows the present time beside the delayed start of a logger and lets the user set that start by
 * typing or in a calendar. Every change goes through set_start, which stores the start and updates
 * text, colour and buttons together. An empty start means no delay and disables both buttons, so
 * type_start and pick_start can read the start without testing it. While the calendar is open its
 * reports arrive in set_start, so the box follows the choice at once.
 */
#include "app/issuing/windows/delayed_start_box.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/calendar_window.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/clock.h"

#include <QFormLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace zento {
namespace {

constexpr QColor light_green(0xC0, 0xFF, 0xC0);

/// Below and to the right of `button`, as far as the screen allows.
/// The issue window: a window of its own, or one inside the main window.
const QWidget& holder(const QWidget& button)
{
    const QWidget* widget = &button;
    // The loop ends at the latest at the topmost widget, which Qt counts as a window. A
    // QMdiSubWindow is not one, so it needs its own test.
    while (!widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return *widget;
}

/// Below the button, ending at its right edge, and inside the window that holds it, so that no part of the picker
/// hangs over the window's edge or the screen's.
QPoint place_beside(const QWidget& button, QSize size)
{
    const QRect screen = button.screen()->availableGeometry();
    const QWidget& owner = holder(button);
    const QRect window(owner.mapToGlobal(QPoint(0, 0)), owner.size());
    // The window is used only if the picker fits in it both ways; otherwise the screen is the
    // limit.
    const QRect room = window.width() >= size.width() && window.height() >= size.height() ? window : screen;
    const QPoint corner = button.mapToGlobal(button.rect().bottomRight());
    // QRect::right() is the last pixel inside, hence the + 1. In a room from 0 to 999 a picker 300
    // wide may start at 700 at most; a button ending at 900 puts it at 600, one ending at 200 at
    // 0. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    const int x =
        std::clamp(corner.x() - size.width(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
    const int y = std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

DelayedStartBox::DelayedStartBox(const QString& title, int logger_type, QLayout* switches)
    : QGroupBox(title), logger_type_(logger_type), picTime_Now(value_label("picTime_Now")),
      picStart_Time(value_button("picStart_Time")),
      cmdShow_Calander(named<QPushButton>("cmdShow_Calander", QIcon(":/icons/calendar.svg"),
                                          resource_text(issue_caption::select_start)))
{
    setObjectName("fraDelay_Logger_Start");
    // Measured on a full date and time and used for both fields, so they line up and keep their
    // width when the text changes.
    const int width = fontMetrics().horizontalAdvance(Format_Local_Date(the_clock().now(), true)) + 60;
    picTime_Now->setFixedWidth(width);
    picTime_Now->setAlignment(Qt::AlignCenter);
    picStart_Time->setFixedWidth(width);
    connect(picStart_Time, &QPushButton::clicked, this, &DelayedStartBox::type_start);
    connect(cmdShow_Calander, &QPushButton::clicked, this, &DelayedStartBox::pick_start);

    auto* form = new QFormLayout(this);
    form->addRow(switches);
    form->addRow(resource_text(issue_caption::time_now), picTime_Now);
    form->addRow(resource_text(issue_caption::start_at), row_of({picStart_Time, cmdShow_Calander}));
    if (family_of(logger_type).delayed_start)
        form->addRow(named<QLabel>("lblMaxDelayPeriod", longest_delay_text(logger_type)));

    set_start({});
    show_time_now();
}

// Switching the delay on always starts from the default; a start chosen earlier is not brought
// back.
void DelayedStartBox::set_delayed(bool delayed)
{
    set_start(delayed ? std::optional(default_delayed_start()) : std::nullopt);
}

void DelayedStartBox::set_start(std::optional<DayNumber> start)
{
    start_ = start;
    picStart_Time->setText(start ? Format_Local_Date(*start, true) : not_set_text());
    picStart_Time->setEnabled(start.has_value());
    cmdShow_Calander->setEnabled(start.has_value());

    // Begins with the palette of the group box, so the green disappears again when the start is
    // cleared.
    QPalette colours = palette();
    if (start)
        colours.setColor(QPalette::Button, light_green);
    picStart_Time->setPalette(colours);
}

// Shows the moment of the call only, so it has to be called again for the time to move on.
void DelayedStartBox::show_time_now()
{
    picTime_Now->setText(Format_Local_Date(the_clock().now(), true));
}

// On refusal the calendar button is brought into view, as that is where the start can be put
// right.
bool DelayedStartBox::check()
{
    if (check_delayed_start(start_, logger_type_))
        return true;
    reveal(*cmdShow_Calander);
    return false;
}

void DelayedStartBox::type_start()
{
    // Without an answer the present start is kept.
    if (const std::optional<DayNumber> typed = ask_delayed_start(*start_, logger_type_))
        set_start(typed);
}

void DelayedStartBox::pick_start()
{
    frmCalander calendar(*start_, logger_type_);
    connect(&calendar, &frmCalander::start_chosen, this, &DelayedStartBox::set_start);
    // The calendar has not been shown yet, so its size hint is used; its layout is fixed to that
    // size. Moving it before it is shown avoids a jump on the screen.
    calendar.move(place_beside(*cmdShow_Calander, calendar.sizeHint()));
    calendar.show_modal();
}

} // namespace zento
