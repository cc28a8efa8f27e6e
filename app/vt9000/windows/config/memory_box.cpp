/*
 * Lets the user choose how many readings each channel may store and whether a full log stops or
 * wraps. fill() works out the total memory and shows the logger's own settings; share_among() then
 * divides that memory by the number of enabled channels and has to run again when that number
 * changes. It also writes the default size's label, which fill() leaves alone. read() and
 * describe() both take the size from log_size(), so the issued set-up and the mission timing
 * agree.
 */
#include "app/vt9000/windows/config/memory_box.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/windows/named_widget.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/mission_timing.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "controls/channel_setup/entry_box.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace zento::vt9000_config {
namespace {

using channel_setup::EntryBox;

/// By the number of memory chips fitted.
constexpr std::array memory_in_readings{0, 63'000, 129'000};
// A custom size from 100 to 599 is raised to 600; one below 100 is taken as no real choice and
// gives way to the default.
constexpr int smallest_issued_size = 600;
constexpr int smallest_typed_size = 100;
constexpr int size_digits = 6;
constexpr int option_indent = 20;

} // namespace

MemoryBox::MemoryBox()
    : QGroupBox(config_text("lblLogSizeTitle")),
      optMemMode{named<QRadioButton>("optMemMode0", config_text("lblstopWhenFullTitle")),
                 named<QRadioButton>("optMemMode1", config_text("lblWrapWhenFullTitle"))},
      chkWhenFullGotoNap(named<QCheckBox>("chkWhenFullGotoNap", config_text("WHEN_FULL_STOP_READING"))),
      optLogSize{named<QRadioButton>("optLogSize0", config_text("optLogSizeDefault")),
                 named<QRadioButton>("optLogSize1", config_text("optLogSizeCustom"))},
      lblLogSizeDefault(value_label("lblLogSizeDefault")),
      txtLogSizeCustom(named<EntryBox>("txtLogSizeCustom", EntryBox::Keys::Digits))
{
    txtLogSizeCustom->limit_length(size_digits);
    lay_out();

    // Radio buttons with the same parent exclude one another, so without two groups choosing a
    // size would clear the memory mode.
    for (const auto& options : {optMemMode, optLogSize}) {
        auto* group = new QButtonGroup(this);
        for (QRadioButton* option : options)
            group->addButton(option);
        connect(group, &QButtonGroup::buttonToggled, this, &MemoryBox::update_fields);
    }
    // A size that the logger would not take as it stands is put right at once, with a word why.
    connect(txtLogSizeCustom, &EntryBox::left, this, [this] {
        // An empty box counts as 0 and so returns to the default size.
        const float typed = txtLogSizeCustom->lenient_number().value_or(0);
        if (typed < smallest_typed_size) {
            txtLogSizeCustom->setText(QString::number(Default_Log_Size));
            show_reason(*txtLogSizeCustom, config_text("LOG_SIZE_DEFAULT_BACK").arg(smallest_typed_size));
        } else if (typed < smallest_issued_size) {
            txtLogSizeCustom->setText(QString::number(smallest_issued_size));
            show_reason(*txtLogSizeCustom, config_text("LOG_SIZE_AT_LEAST").arg(smallest_issued_size));
        } else {
            bring_within_share();
        }
    });
}

void MemoryBox::lay_out()
{
    // The hidden tick box keeps its space, so the rows below do not jump when the memory mode
    // changes.
    QSizePolicy keeps_its_place = chkWhenFullGotoNap->sizePolicy();
    keeps_its_place.setRetainSizeWhenHidden(true);
    chkWhenFullGotoNap->setSizePolicy(keeps_its_place);

    auto* grid = new QGridLayout(this);
    grid->setColumnMinimumWidth(0, option_indent);
    grid->setColumnStretch(2, 1);
    grid->addWidget(optMemMode[StopWhenFull], 0, 0, 1, 3);
    grid->addWidget(chkWhenFullGotoNap, 1, 1, 1, 2);
    grid->addWidget(optMemMode[WrapWhenFull], 2, 0, 1, 3);
    grid->addWidget(new QLabel(config_text("lblLogSize")), 3, 0, 1, 3);
    grid->addWidget(optLogSize[DefaultSize], 4, 1);
    grid->addWidget(lblLogSizeDefault, 4, 2);
    grid->addWidget(optLogSize[CustomSize], 5, 1);
    grid->addWidget(txtLogSizeCustom, 5, 2);
}

void MemoryBox::update_fields()
{
    chkWhenFullGotoNap->setVisible(can_nap_when_full_ && optMemMode[StopWhenFull]->isChecked());
    txtLogSizeCustom->setEnabled(optLogSize[CustomSize]->isChecked());
}

void MemoryBox::fill(const VT9000_Class& logger)
{
    const VT9000_Log_Params_Class& log = logger.Log_Params;
    // Set before the mode buttons, because checking one of them can run update_fields(), which
    // reads this flag.
    can_nap_when_full_ = vt9000::firmware_revision(logger.SoftwareVersion) >= vt9000::first_mk2_revision;
    chkWhenFullGotoNap->setChecked(log.WhenFullStopReading);
    optMemMode[log.FIFO_Memory ? WrapWhenFull : StopWhenFull]->setChecked(true);

    // The two flags add up to 0, 1 or 2 chips, the index into the table.
    Total_Log_Memory = memory_in_readings[logger.OnBoard_Eeprom_Fitted + logger.Expansion_Eeprom_Fitted];
    const int whole_share = readings_per_channel(log.ParameterCount);
    // In these two states there is no log size to take over, so the whole share is used. Otherwise
    // a stored 31,999 means 32,000 readings.
    const bool has_log = log.System_State != vt9000::sNAP && log.System_State != vt9000::sNEW;
    // The logger counts the log size from zero.
    Default_Log_Size = has_log ? round_to_int(log.LogSizeinReadings + 1.0) : whole_share;
    txtLogSizeCustom->setText(QString::number(Default_Log_Size));
    // A size that differs from the full share can only be shown as a custom one. The comparison is
    // made here because share_among() later overwrites Default_Log_Size.
    optLogSize[Default_Log_Size == whole_share ? DefaultSize : CustomSize]->setChecked(true);
}

void MemoryBox::share_among(int Enabled_Channel_Count)
{
    Default_Log_Size = readings_per_channel(Enabled_Channel_Count);
    lblLogSizeDefault->setText(QString::number(Default_Log_Size));

    // An unreadable box gets the new share and a number below 1 the smallest size. Anything else
    // is only limited: going from two channels to four on 129,000 readings lowers the share from
    // 64,500 to 32,250, so a custom 50,000 becomes 32,250.
    const std::optional<float> custom = txtLogSizeCustom->lenient_number();
    if (!custom)
        txtLogSizeCustom->setText(QString::number(Default_Log_Size));
    else if (txtLogSizeCustom->number() && *custom < 1)
        txtLogSizeCustom->setText(QString::number(smallest_issued_size));
    else
        bring_within_share();
}

void MemoryBox::bring_within_share()
{
    const std::optional<float> custom = txtLogSizeCustom->lenient_number();
    if (!custom || *custom <= static_cast<float>(Default_Log_Size))
        return;
    txtLogSizeCustom->setText(QString::number(Default_Log_Size));
    // With the default size selected the box is not in use, so it is corrected without a message.
    if (optLogSize[CustomSize]->isChecked())
        show_reason(*txtLogSizeCustom, config_text("LOG_SIZE_AT_MOST").arg(Default_Log_Size));
}

int MemoryBox::readings_per_channel(int channels) const
{
    // Zero channels count as one, which avoids a division by zero: 63,000 readings give 63,000 for
    // none or one channel and 15,750 for four.
    return round_to_int(static_cast<double>(Total_Log_Memory) / std::max(channels, 1));
}

int MemoryBox::log_size() const
{
    if (optLogSize[DefaultSize]->isChecked())
        return Default_Log_Size;
    // Applies the minimum again, since the text may be read before the box has been left and
    // corrected.
    return std::max(smallest_issued_size, round_to_int(txtLogSizeCustom->lenient_number().value_or(0)));
}

void MemoryBox::read(Vt9000Issue& issue) const
{
    issue.parameters.LOG_SIZE_IN_READINGS = log_size();
    issue.parameters.FIFO_MEMORY = optMemMode[WrapWhenFull]->isChecked();
    issue.parameters.WHEN_FULL_STOP_READING = chkWhenFullGotoNap->isChecked();
}

void MemoryBox::describe(MissionTiming& timing) const
{
    timing.readings = log_size();
    timing.wraps = optMemMode[WrapWhenFull]->isChecked();
}

} // namespace zento::vt9000_config
