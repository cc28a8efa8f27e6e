#pragma once

#include "platform/dates.h"

#include <QGroupBox>

#include <optional>

class QLabel;
class QPushButton;

namespace zento {

/// The time now beside the start of the mission, which the user types or picks from the calendar.
class DelayedStartBox : public QGroupBox {
public:
    /// `switches` holds the window's own way of turning the delay on and off, which calls set_delayed().
    DelayedStartBox(const QString& title, int logger_type, QLayout* switches);

    /// On: the start is ten minutes from now.
    void set_delayed(bool delayed);

    std::optional<DayNumber> start() const { return start_; }
    void set_start(std::optional<DayNumber> start);

    /// For the caption timer.
    void show_time_now();

    /// Whether the mission may be issued with this start; if not, says why and shows the box.
    bool check();

private:
    void type_start();
    void pick_start();

    int logger_type_;
    std::optional<DayNumber> start_;
    QLabel* picTime_Now;
    QPushButton* picStart_Time;
    QPushButton* cmdShow_Calander;
};

} // namespace zento
