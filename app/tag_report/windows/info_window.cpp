/*
 * Shows the facts about the legacy tag on show in three groups: logger, alarms and manifest. The
 * shared lines come from the report's texts, and the helpers here add what needs the analysed
 * readings and alarm counts. Everything is read once, when the window is built, so a later
 * download does not change a window already open.
 */
#include "app/tag_report/windows/info_window.h"

#include "app/core/local_dates.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/text_ids.h"
#include "app/tag_report/report_texts.h"
#include "app/tag_report/windows/report_tabs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zento {
namespace {

// The box is returned without a parent; the window's layout, to which it is added, gives it one.
QGroupBox* group(const QString& title, const std::vector<LabelledText>& lines)
{
    auto* box = new QGroupBox(title);
    auto* form = new QFormLayout(box);
    for (const LabelledText& line : lines)
        form->addRow(plain_label(line.label), plain_label(line.text));
    return box;
}

std::vector<LabelledText> logger_lines(const TAG_INFO& tag)
{
    std::vector<LabelledText> lines = mission_lines(tag);
    lines.insert(lines.begin(), {resource_text(text_id::type), model_designation(tag)});
    // The first and last dates are taken from the readings themselves, and an empty list has
    // neither front nor back.
    if (const std::vector<TAG_READING>& readings = shown_download().legacy_tag().Tag_Readings; !readings.empty()) {
        lines.push_back({resource_text(text_id::first_reading), Format_Local_Date(readings.front().date, true)});
        lines.push_back({resource_text(text_id::last_reading), Format_Local_Date(readings.back().date, true)});
    }
    return lines;
}

// Adds a line of counts for each alarm that had events. Both go in just before the last line, so
// the order becomes triggered, low, high, calibration due.
std::vector<LabelledText> alarm_details(const TAG_INFO& tag)
{
    std::vector<LabelledText> lines = alarm_lines(tag);
    const auto counts = [](int events, double readings) {
        return report_text("ALARM_COUNTS").arg(events).arg(static_cast<int>(readings));
    };
    const LEGACY_TAG_VIEW& shown = shown_download().legacy;
    if (shown.low_alarm_events > 0)
        lines.insert(lines.end() - 1, {resource_text(text_id::low_triggered) + ':',
                                       counts(shown.low_alarm_events, shown.low_alarm_readings)});
    if (shown.high_alarm_events > 0)
        lines.insert(lines.end() - 1, {resource_text(text_id::high_triggered) + ':',
                                       counts(shown.high_alarm_events, shown.high_alarm_readings)});
    return lines;
}

} // namespace

frmGraph_Info::frmGraph_Info() : ChildForm("frmGraph_Info")
{
    const TAG_INFO& tag = shown_download().legacy_tag().Current_Tag_Info;
    setWindowTitle(report_text("LOGGER_INFORMATION"));

    auto* buttons = new QDialogButtonBox;
    // The reject role makes this button emit rejected, which closes the window.
    buttons->addButton(resource_text(text_id::close), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmGraph_Info::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(group(report_text("LOGGER"), logger_lines(tag)), 0, 0);
    layout->addWidget(group(report_text("ALARMS"), alarm_details(tag)), 0, 1);
    layout->addWidget(group(resource_text(text_id::manifest_heading), manifest_lines(tag)), 1, 0, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

} // namespace zento
