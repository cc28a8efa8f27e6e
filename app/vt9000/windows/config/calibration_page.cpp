/*
 * Builds a grid of gain and offset boxes, a row for each channel, and carries their numbers from a
 * logger into an issue. fill() shows what the logger holds, and read() copies the boxes into the
 * issue once they are within what the logger's own codec can express. The boxes start disabled and
 * a correct password enables them. Resetting changes the boxes alone, so the logger keeps its old
 * calibration until it is issued.
 */
#include "app/vt9000/windows/config/calibration_page.h"

#include "app/core/messages.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/password_prompt.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "controls/channel_setup/entry_box.h"
#include "controls/vt9000/calibration_codecs.h"
#include "controls/vt9000/scaled_value.h"
#include "platform/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zento::vt9000_config {
namespace {

using channel_setup::EntryBox;

// Left to right. GapColumn holds no widget, just a minimum width, and SpareColumn takes the spare
// width so that the boxes stay together on the left.
enum GridColumn { ChannelColumn, GainColumn, OffsetColumn, GapColumn, ButtonColumn, SpareColumn };
constexpr int gap_width = 24;

// The name serves twice, as the object name and as the key of the caption.
QPushButton* button(const QString& name)
{
    return named<QPushButton>(name, config_text(name));
}

/// What the logger can hold. It would be sent the nearest end in place of anything else.
struct Limits {
    float lowest;
    float highest;

    // The ends are the decoded values of the lowest and highest count. This relies on a decoder
    // that rises with the count: a falling one would swap the ends, and admit() would refuse
    // everything.
    explicit Limits(float (*decode)(int count)) : lowest(decode(0)), highest(decode(vt9000::full_scale_count)) {}
    // An empty box is refused, and both ends themselves are admitted.
    bool admit(std::optional<float> value) const { return value && *value >= lowest && *value <= highest; }
};

} // namespace

CalibrationPage::CalibrationPage()
    : cmdInput_Trim_Security(button("cmdInput_Trim_Security")),
      cmdResetUserCalibration(button("cmdResetUserCalibration"))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel(config_text("lblUserGain")), 0, GainColumn);
    grid->addWidget(new QLabel(config_text("lblUserOffset")), 0, OffsetColumn);
    // Names count from 0, channels from 1, and row 0 holds the headings. So i = 0 gives
    // txtUSER_CAL_GAIN0, beside the title of channel 1 in row 1.
    for (int i = 0; i < std::ssize(txtUSER_CAL_GAIN); ++i) {
        const QString index = QString::number(i);
        txtUSER_CAL_GAIN[i] = named<EntryBox>("txtUSER_CAL_GAIN" + index, EntryBox::Keys::UnsignedNumber);
        txtUSER_CAL_OFFSET[i] = named<EntryBox>("txtUSER_CAL_OFFSET" + index, EntryBox::Keys::Number);
        grid->addWidget(named<QLabel>("lblChannel_Cal_ID" + index, channel_title(i + 1)), i + 1, ChannelColumn);
        grid->addWidget(txtUSER_CAL_GAIN[i], i + 1, GainColumn);
        grid->addWidget(txtUSER_CAL_OFFSET[i], i + 1, OffsetColumn);
    }
    grid->addWidget(cmdInput_Trim_Security, 1, ButtonColumn);
    grid->addWidget(cmdResetUserCalibration, 2, ButtonColumn);
    grid->setColumnMinimumWidth(GapColumn, gap_width);
    grid->setColumnStretch(SpareColumn, 1);
    // rowCount() is one past the last row in use, so an empty row takes the spare height.
    grid->setRowStretch(grid->rowCount(), 1);

    cmdResetUserCalibration->setIcon(QIcon(":/icons/refresh.svg"));
    // Must follow the layout, because set_locked() finds the boxes as children of this page.
    set_locked(true);
    connect(cmdInput_Trim_Security, &QPushButton::clicked, this,
            [this] { run_guarded([this] { set_locked(!ask_software_password()); }); });
    connect(cmdResetUserCalibration, &QPushButton::clicked, this, &CalibrationPage::reset);
}

void CalibrationPage::fill(const VT9000_Class& logger)
{
    for (std::size_t i = 0; i < txtUSER_CAL_GAIN.size(); ++i) {
        txtUSER_CAL_GAIN[i]->set_number(logger.USER_CALIBRATION[i].Gain);
        txtUSER_CAL_OFFSET[i]->set_number(logger.USER_CALIBRATION[i].offset);
    }
}

bool CalibrationPage::read(Vt9000Issue& issue) const
{
    const Limits gains(vt9000::Decode_User_Gain);
    const Limits offsets(vt9000::Decode_User_Offset);
    for (int i = 0; i < std::ssize(txtUSER_CAL_GAIN); ++i) {
        const std::optional<float> gain = txtUSER_CAL_GAIN[i]->number();
        const std::optional<float> offset = txtUSER_CAL_OFFSET[i]->number();
        // Stops at the first channel that fails. The channels before it are already in the issue,
        // so a caller must discard the issue on false.
        if (!gains.admit(gain) || !offsets.admit(offset)) {
            show_warning(config_text("INVALID_CALIBRATION")
                             .arg(channel_title(i + 1), single_text(gains.lowest), single_text(gains.highest),
                                  single_text(offsets.lowest), single_text(offsets.highest)));
            return false;
        }
        issue.calibration.GAIN[i] = *gain;
        issue.calibration.Offset[i] = *offset;
    }
    return true;
}

void CalibrationPage::set_locked(bool locked)
{
    for (EntryBox* box : findChildren<EntryBox*>())
        box->setEnabled(!locked);
    cmdResetUserCalibration->setEnabled(!locked);
    // Once unlocked, this button is disabled, so the page stays unlocked for as long as it lives.
    cmdInput_Trim_Security->setEnabled(locked);
    cmdInput_Trim_Security->setIcon(QIcon(locked ? ":/icons/lock.svg" : ":/icons/unlock.svg"));
}

void CalibrationPage::reset()
{
    for (EntryBox* gain : txtUSER_CAL_GAIN)
        gain->set_number(1);
    for (EntryBox* offset : txtUSER_CAL_OFFSET)
        offset->set_number(0);
}

} // namespace zento::vt9000_config
