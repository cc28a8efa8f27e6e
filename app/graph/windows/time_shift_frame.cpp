/*
 * Lets the user shift one logger in time with a scroll bar that works on one unit at a time.
 * edit() loads an offset and shows its minutes; choosing another unit shows that part of the same
 * offset. A move of the bar changes the part on show and sends the whole offset out.
 */
#include "app/graph/windows/time_shift_frame.h"

#include "app/core/texts.h"
#include "app/graph/overlay_data.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace zento {
namespace {

// A place in shift_units, and so also the id of a radio button.
constexpr int minutes_unit = 1;

} // namespace

TimeShiftFrame::TimeShiftFrame(QWidget* parent)
    : QGroupBox(parent), scrShiftTime(new QScrollBar(Qt::Horizontal)), OptShiftBy(new QButtonGroup(this)),
      cmdReset(new QPushButton(overlay_text("RESET"))), cmdCloseShift(new QPushButton(overlay_text("CLOSE"))),
      count_(new QLabel)
{
    scrShiftTime->setToolTip(overlay_text("TIME_SHIFT"));
    scrShiftTime->setFocusPolicy(Qt::StrongFocus);
    scrShiftTime->setInvertedControls(false); // Or the left arrow key would shift to the right.
    count_->setAlignment(Qt::AlignCenter);
    count_->setMinimumWidth(fontMetrics().horizontalAdvance("+0000"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(scrShiftTime, 1);
    row->addWidget(count_);
    for (int id = 0; id < std::ssize(shift_units); ++id) {
        auto* option = new QRadioButton(language_text("TIME", shift_units[id].caption_key));
        OptShiftBy->addButton(option, id);
        row->addWidget(option);
    }
    for (QPushButton* button : {cmdReset, cmdCloseShift}) {
        // In a dialog, Enter could otherwise press one of these buttons.
        button->setAutoDefault(false);
        row->addWidget(button);
    }

    // idClicked comes from user clicks and not from setChecked(), which is why edit() calls
    // show_unit() itself.
    connect(OptShiftBy, &QButtonGroup::idClicked, this, &TimeShiftFrame::show_unit);
    connect(scrShiftTime, &QScrollBar::valueChanged, this, &TimeShiftFrame::scrShiftTime_Change);
    connect(cmdCloseShift, &QPushButton::clicked, this, &TimeShiftFrame::finished);
    connect(cmdReset, &QPushButton::clicked, this, [this] {
        // The offset must go out before finished(), whose handler in the overlay window deselects
        // the device.
        emit offset_changed({});
        emit finished();
    });
}

void TimeShiftFrame::edit(const QString& device_name, const TimeOffset& offset)
{
    setTitle(overlay_text("TIME_SHIFT") + ' ' + device_name);
    offset_ = offset;
    OptShiftBy->button(minutes_unit)->setChecked(true);
    show_unit();
}

const ShiftUnit& TimeShiftFrame::unit() const
{
    // Needs a checked button, as checkedId() is -1 without one; edit() checks the minutes.
    return shift_units.at(OptShiftBy->checkedId());
}

void TimeShiftFrame::show_unit()
{
    // Setting the range or the value can emit valueChanged, which would write a count into the
    // offset and send it out as if the user had moved the bar.
    const QScopedValueRollback suppressed(Suppress_Shift_Events, true);
    // An alignment may have gone further than the bar usually reaches.
    const int count = offset_.*unit().count;
    // With a reach of 60 and a count of -75, the range would run from -75 to 60.
    scrShiftTime->setRange(std::min(count, -unit().reach), std::max(count, unit().reach));
    scrShiftTime->setValue(count);
    count_->setNum(count);
}

void TimeShiftFrame::scrShiftTime_Change(int count)
{
    if (Suppress_Shift_Events)
        return;
    // Writes the part for the chosen unit; the other parts keep their counts.
    offset_.*unit().count = count;
    count_->setNum(count);
    emit offset_changed(offset_);
}

} // namespace zento
