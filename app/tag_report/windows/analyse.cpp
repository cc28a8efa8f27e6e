/*
 * Turns the raw log of the legacy download in memory into readings and shows them in the report
 * window. Each entry picks a log format and, for process tags, an electrical unit; analyse then
 * sets the kind of values, converts, publishes the result and brings up the report. The results
 * travel through shown_download(), which the report's texts read, so they must be published before
 * the window is refreshed.
 */
#include "app/tag_report/windows/analyse.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/output_texts.h"
#include "app/tag_report/report_texts.h"
#include "app/tag_report/tag_analysis.h"
#include "app/tag_report/windows/report_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace zento {
namespace {

/// Is on show while a legacy download is converted.
class frmAnalysis : public ChildForm {
public:
    frmAnalysis() : ChildForm("frmAnalysis", Frame::Progress)
    {
        setWindowTitle(report_text("ANALYSIS"));
        auto* progress = new QProgressBar;
        // An empty range makes the bar show mere activity, as no progress is reported during the
        // conversion.
        progress->setRange(0, 0);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(report_text("CONVERTING")));
        layout->addWidget(progress);
    }
};

std::optional<TagAnalysis> convert(LogFormat format, ReadingUnits units)
{
    const WaitCursor busy;
    show_form<frmAnalysis>();
    // Closes the progress window on every way out, also when decoding throws.
    const auto close_progress = qScopeGuard([] { unload_form<frmAnalysis>(); });
    // The conversion blocks this thread, so the new window gets its chance to paint here. User
    // input is held back, or a click could start something else on the same download halfway
    // through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const LegacyTagDownload& tag = shown_download().legacy_tag();
    const auto log = log_decoder().decode(format, tag.Current_Tag_Info, tag.Raw_Log_Bytes);
    // Nothing is returned only when no decoder result came back; a log decoded to zero readings
    // still gives an analysis.
    return log ? std::optional(analyse_log(tag.Current_Tag_Info, *log, units)) : std::nullopt;
}

// Readings and scale belong together, since the readings were divided by it: 3,000,000 with a
// scale of 10 is stored as 300,000,000 thousandths.
void publish(TagAnalysis analysis)
{
    ShownDownload& shown = shown_download();
    shown.legacy_tag().Tag_Readings = std::move(analysis.readings);
    shown.legacy.value_scale = analysis.value_scale;
    shown.legacy.low_alarm_events = analysis.low.events;
    shown.legacy.low_alarm_readings = analysis.low.readings;
    shown.legacy.high_alarm_events = analysis.high.events;
    shown.legacy.high_alarm_readings = analysis.high.readings;
}

/// A tag without an electrical unit records temperatures.
bool analyse(LogFormat format, const QString& electrical_unit = {})
{
    ShownDownload& shown = shown_download();
    shown.legacy.temperature_readings = electrical_unit.isEmpty();
    shown.legacy.process_units = electrical_unit;
    // Chooses what a process tag shows; for a temperature tag the choice is not used.
    const ReadingUnits process = shown.legacy.electrical_units ? ReadingUnits::Electrical : ReadingUnits::Engineering;

    auto analysis = convert(format, shown.legacy.temperature_readings ? ReadingUnits::Celsius : process);
    if (!analysis) {
        const QString model = branded_model(shown.legacy_tag().Current_Tag_Info.logger_type);
        // Readings of an earlier analysis must not remain beside the units just set.
        shown.legacy_tag().Tag_Readings.clear();
        Append_Log_Line("No decoder for the log of a " + model);
        show_warning(report_text("CANNOT_DECODE").arg(model));
        return false;
    }

    publish(std::move(*analysis));
    // A report that is already open has to be told to take up the new readings.
    if (auto* report = find_form<frmGraphRpt>())
        report->show_readings();
    return show_form<frmGraphRpt>() != nullptr;
}

} // namespace

bool Analyse_VT450_Mk1_Data()
{
    return analyse(LogFormat::VT450_Mk1);
}

bool Analyse_Temperature_Data()
{
    return analyse(LogFormat::Temperature);
}

bool Analyse_Thermistor_Data()
{
    return analyse(LogFormat::Thermistor);
}

bool Analyse_Current_Loop_Data()
{
    return analyse(LogFormat::CurrentLoop, "mA");
}

bool Analyse_Voltage_Data(VoltageRange range)
{
    // Any value other than range_1_volt is decoded with the 10 V format.
    return analyse(range == range_1_volt ? LogFormat::Voltage1V : LogFormat::Voltage10V, "V");
}

bool analyse_legacy_download()
{
    switch (shown_download().legacy_tag().Current_Tag_Info.logger_type) {
    case TYPE_VT450_MK1:
        return Analyse_VT450_Mk1_Data();
    case TYPE_VT410:
    case TYPE_VT411:
    case TYPE_VT430_V1:
    case TYPE_VT430_V2:
        return Analyse_Thermistor_Data();
    case TYPE_VT410I:
    case TYPE_VT411I:
        return Analyse_Current_Loop_Data();
    case TYPE_VT410_V01:
    case TYPE_VT411_V01:
        return Analyse_Voltage_Data(range_1_volt);
    case TYPE_VT410_V10:
    case TYPE_VT411_V10:
        return Analyse_Voltage_Data(range_10_volts);
    // A type not listed above is taken for a temperature logger, so a new process type needs its
    // own case.
    default:
        return Analyse_Temperature_Data();
    }
}

} // namespace zento
