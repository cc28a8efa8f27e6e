/*
 * Lets the user pick a day in a month view and a time in a masked field, and reports the start
 * while the dialog is open. One second after loading, on_load enables the close button and starts
 * tick, which then calls itself every second. tick moves a start that is too early to the default
 * and emits it, but holds back while the time field has the focus or holds no valid time. finish
 * checks once more, emits the final start and closes the dialog.
 */
#include "app/issuing/windows/calendar_window.h"

#include "app/core/common_texts.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/clock.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zento {
namespace {

// Used to show and to parse the time and to measure the field, and it has to agree with the input
// mask set in the constructor.
constexpr char time_format[] = "HH:mm:ss";

QDate today()
{
    return date_of(the_clock().now());
}

} // namespace

frmCalander::frmCalander(DayNumber start, int logger_type)
    : DialogForm("frmCalander"), logger_type_(logger_type), month_view_(named<QCalendarWidget>("month_view")),
      txtTime(named<QLineEdit>("txtTime")), cmdClose(named<QPushButton>("cmdClose", resource_text(common_text::close)))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    tint_as_note(*this);

    Set_Max_Min_Date();
    // Only the time of day is taken from the start passed in; its date is dropped.
    month_view_->setSelectedDate(today());
    txtTime->setInputMask("99:99:99;_");
    txtTime->setAlignment(Qt::AlignCenter);
    txtTime->setMaximumWidth(fontMetrics().horizontalAdvance(time_format) + 24);
    txtTime->setText(time_of(start).toString(time_format));
    checks_.add(*txtTime, [this] { return check_time(); });

    auto* cmdReset = named<QPushButton>("cmdReset", language_text("VT450_ISSUE_FORM", "RESET"));
    // Enter pressed in the time field must not click Reset and discard what was typed.
    cmdReset->setAutoDefault(false);
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        Set_Max_Min_Date();
        show_start(default_delayed_start());
    });
    cmdClose->setEnabled(false);
    cmdClose->installEventFilter(this);
    connect(cmdClose, &QPushButton::clicked, this, &frmCalander::finish);
    checks_.exempt(*cmdReset);

    QHBoxLayout* row = row_of({new QLabel(resource_text(issue_caption::select_time)), txtTime});
    row->addWidget(cmdReset);
    row->addWidget(cmdClose);
    auto* border = new QFrame;
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* column = new QVBoxLayout(border);
    column->addWidget(month_view_);
    column->addLayout(row);

    auto* whole = new QVBoxLayout(this);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    whole->setContentsMargins({});
    whole->addWidget(border);
}

void frmCalander::on_load()
{
    Append_Log_Line("Load Calander Window");
    // The second half of a double click on the button that opens the dialog must not close it.
    the_clock().after(1s, this, [this] {
        cmdClose->setEnabled(true);
        // Someone already typing a time keeps the focus.
        if (!txtTime->hasFocus())
            cmdClose->setFocus();
        tick();
    });
}

// Pointing at the close button takes the focus from the time field, so tick no longer holds back.
// The event is still passed on, as the button needs it too.
bool frmCalander::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdClose && event->type() == QEvent::Enter)
        cmdClose->setFocus();
    return DialogForm::eventFilter(watched, event);
}

// Reset calls this again, so in a dialog left open past midnight the range then begins on the new
// day.
void frmCalander::Set_Max_Min_Date()
{
    month_view_->setDateRange(today(), date_of(latest_start_day(logger_type_)));
    month_view_->setFirstDayOfWeek(Qt::Monday);
    month_view_->setGridVisible(true);
}

void frmCalander::show_start(DayNumber start)
{
    month_view_->setSelectedDate(date_of(start));
    txtTime->setText(time_of(start).toString(time_format));
}

// The mask lets through digits that are no time, such as 25:00:00; these give an empty result.
std::optional<DayNumber> frmCalander::chosen_start() const
{
    const QTime time = QTime::fromString(txtTime->text(), time_format);
    return time.isValid() ? std::optional(day_number(month_view_->selectedDate(), time)) : std::nullopt;
}

bool frmCalander::check_time()
{
    if (chosen_start())
        return true;
    show_warning(two_paragraphs(issue_text::invalid_time, issue_text::time_reset));
    txtTime->setText(time_of(the_clock().now()).toString(time_format));
    return false;
}

void frmCalander::tick()
{
    if (!is_loaded())
        return;
    // Set up again before the early return below, so that typing only pauses the reports and does
    // not end them. The chain ends once the dialog is no longer loaded.
    the_clock().after(1s, this, [this] { tick(); });

    const std::optional<DayNumber> start = chosen_start();
    if (txtTime->hasFocus() || !start)
        return;
    // If the default is 14:10:00, a start today at 14:05:00 is moved to 14:10:00, while one
    // tomorrow at 14:05:00 stays. The comparison with <= also catches a day that has passed since
    // it was selected.
    if (date_of(*start) <= today() && *start < default_delayed_start())
        show_start(default_delayed_start());
    // Read again, because show_start may just have changed both widgets.
    emit start_chosen(*chosen_start());
}

void frmCalander::finish()
{
    // After this check chosen_start holds a value, so it can be dereferenced below.
    if (!check_time())
        return;
    if (*chosen_start() < the_clock().now()) {
        show_warning(resource_text(issue_text::calendar_start_has_passed));
        show_start(default_delayed_start());
        return;
    }
    // Emitted once more because the last tick may be up to a second old or may have been held
    // back.
    emit start_chosen(*chosen_start());
    accept();
}

} // namespace zento
