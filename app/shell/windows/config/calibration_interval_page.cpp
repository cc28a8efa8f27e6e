/*
 * Shows the calibration interval and pass-code settings and keeps a newly confirmed pass-code
 * until the configuration window asks for it. The constructor makes the controls, but the texts
 * and the interval list come from load_captions(), which must run before store() can read a
 * choice. The pass-code takes a separate path: change_passcode() fills new_passcode_, and store()
 * leaves it out.
 */
#include "app/shell/windows/config/calibration_interval_page.h"

#include "app/core/common_texts.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/issuing/issue_texts.h"
#include "app/shell/windows/config/config_captions.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int passcode_warning_text = 256;
constexpr int go_on_text = 257;
constexpr int not_changed_text = 258;
constexpr int enter_passcode_text = 259;
constexpr int passcode_title_text = 261;
constexpr int invalid_passcode_text = 262;
constexpr int repeat_passcode_text = 1807;
constexpr int passcodes_differ_text = 1808;

// Nine digits are also what a 32-bit int can hold in full: 999999999 fits, while ten digits could
// overflow.
constexpr int passcode_digits = 9;

struct Interval {
    int months;
    int text_id;
};
// The entry for 0 must stay last, because select_value_or_last() falls back to the last one. A
// stored interval of 9 months, which has no entry, therefore shows as disabled.
constexpr Interval intervals[] = {{6, config_caption::six_months},
                                  {12, config_caption::twelve_months},
                                  {18, config_caption::eighteen_months},
                                  {24, config_caption::twenty_four_months},
                                  {30, config_caption::thirty_months},
                                  {36, config_caption::thirty_six_months},
                                  {0, common_text::disabled}};

// Cancelling and leaving the box empty both return an empty string, so callers treat them alike.
QString ask_passcode(const QString& prompt)
{
    const TextRequest request{.prompt = prompt,
                              .title = resource_text(passcode_title_text),
                              .maximum_length = passcode_digits,
                              .masked = true};
    return ask_text(request).value_or(QString()).left(passcode_digits);
}

} // namespace

CalibrationIntervalPage::CalibrationIntervalPage()
    : fraCalibration_Interval(new QGroupBox), cmb_Cal_Interval(named<QComboBox>("cmb_Cal_Interval")),
      fraPasscode(new QGroupBox), lblPasscodE_INfo(new_paragraph()), lblPassCode(named<QPushButton>("lblPassCode")),
      chkPromptforPasscode(named<QCheckBox>("chkPromptforPasscode"))
{
    // The asterisks are a fixed row of nine and tell nothing about the pass-code in use or its
    // length.
    lblPassCode->setText(QString(passcode_digits, '*'));
    lblPassCode->setIcon(QIcon(":/icons/edit.svg"));
    chkPromptforPasscode->setChecked(Software_Settings.prompt_for_passcode);
    connect(lblPassCode, &QPushButton::clicked, this, &CalibrationIntervalPage::change_passcode);

    auto* interval = new QHBoxLayout(fraCalibration_Interval);
    interval->addWidget(cmb_Cal_Interval, 1);
    interval->addStretch(2);

    auto* passcode = new QVBoxLayout(fraPasscode);
    passcode->setSpacing(12);
    passcode->addWidget(lblPasscodE_INfo);
    passcode->addWidget(lblPassCode, 0, Qt::AlignLeft);
    passcode->addWidget(chkPromptforPasscode);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraCalibration_Interval);
    layout->addWidget(fraPasscode);
    layout->addStretch();
}

void CalibrationIntervalPage::load_captions()
{
    fraCalibration_Interval->setTitle(resource_text(config_caption::calibration_interval));
    fraPasscode->setTitle(resource_text(config_caption::set_passcode));
    lblPasscodE_INfo->setText(resource_text(config_caption::passcode_warning));
    lblPassCode->setToolTip(resource_text(config_caption::set_passcode));
    chkPromptforPasscode->setText(language_text("ZYNTRA_CONFIG", "PROMPT_FOR_PASSCODE"));

    // The choice is read before clear() discards it. On the first call the list is empty, the data
    // is invalid and the saved setting is used; after a change of language the user's choice,
    // saved or not, is selected again.
    const QVariant chosen = cmb_Cal_Interval->currentData();
    cmb_Cal_Interval->clear();
    for (const Interval& interval : intervals)
        cmb_Cal_Interval->addItem(resource_text(interval.text_id), interval.months);
    select_value_or_last(*cmb_Cal_Interval, chosen.isValid() ? chosen.toInt() : Software_Settings.cal_interval_months);
}

void CalibrationIntervalPage::store(SOFTWARE_SETTINGS& settings) const
{
    settings.cal_interval_months = cmb_Cal_Interval->currentData().toInt();
    settings.prompt_for_passcode = chkPromptforPasscode->isChecked();
}

// Asks for consent, an entry and a repetition, and leaves at the first step that fails.
// new_passcode_ is set only at the end, so a failed attempt keeps a pass-code that was confirmed
// earlier in the same window.
void CalibrationIntervalPage::change_passcode()
{
    const QString not_changed = resource_text(not_changed_text);
    if (!ask_yes_no(resource_text(passcode_warning_text) + "\n\n" + resource_text(go_on_text), Icon::Warning))
        return show_information(not_changed);

    const QString entry =
        ask_passcode(resource_text(enter_passcode_text) + "\n\n" + resource_text(issue_text::nine_digits));
    if (entry.isEmpty())
        return show_information(not_changed);
    // This check comes before the repetition, so that the user does not retype an entry that would
    // be refused, and it lets toInt() below succeed.
    if (!is_digits(entry))
        return show_information(resource_text(invalid_passcode_text) + "\n\n" + resource_text(issue_text::digits_only));

    const QString repeated = ask_passcode(resource_text(repeat_passcode_text));
    // An empty repetition counts as giving up and gets the plain "not changed" text; a different
    // one is also told that the two do not match.
    if (repeated != entry)
        return show_information(repeated.isEmpty() ? not_changed
                                                   : resource_text(passcodes_differ_text) + "\n\n" + not_changed);
    // The entries were compared as text but the pass-code is kept as a number, so leading zeros
    // are lost: "000000123" becomes 123.
    new_passcode_ = entry.toInt();
}

} // namespace zento
