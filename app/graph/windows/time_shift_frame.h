#pragma once

#include "app/graph/time_offset.h"

#include <QGroupBox>

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;

namespace zento {

/// Edits one logger's time offset: the bar sets the count of the chosen unit.
class TimeShiftFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit TimeShiftFrame(QWidget* parent);

    /// Starts on an offset, with the minutes on the bar. That changes nothing yet.
    void edit(const QString& device_name, const TimeOffset& offset);

    QScrollBar* const scrShiftTime;
    QButtonGroup* const OptShiftBy; ///< Its ids are places in `shift_units`.
    QPushButton* const cmdReset;
    QPushButton* const cmdCloseShift;

signals:
    void offset_changed(const zento::TimeOffset& offset);
    void finished();

private:
    const ShiftUnit& unit() const;
    void show_unit();
    void scrShiftTime_Change(int count);

    QLabel* count_;
    TimeOffset offset_;
    bool Suppress_Shift_Events = false;
};

} // namespace zento
