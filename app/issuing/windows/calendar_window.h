#pragma once

#include "app/core/windows/form.h"
#include "app/issuing/windows/field_checks.h"
#include "platform/dates.h"

#include <optional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace zento {

/// Picks the day and time of a delayed start. A start today is kept ten minutes ahead.
class frmCalander : public DialogForm {
    Q_OBJECT

public:
    /// Opens on today, at the time of day of `start`.
    frmCalander(DayNumber start, int logger_type);

signals:
    /// Every second while the dialog is open, and when it closes.
    void start_chosen(DayNumber start);

protected:
    void on_load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Set_Max_Min_Date();
    void show_start(DayNumber start);
    std::optional<DayNumber> chosen_start() const;
    bool check_time();
    void tick();
    void finish();

    int logger_type_;
    QCalendarWidget* month_view_;
    QLineEdit* txtTime;
    QPushButton* cmdClose;
    FieldChecks checks_{*this};
};

} // namespace zento
