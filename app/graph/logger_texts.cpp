/*
 * Builds the texts that describe a logger, its channels and its download, from the logger's fields
 * and the language file. Manifests are cut into lines whose length depends on the logger type,
 * both for the header rows and for the full manifest text. The range of a scaled channel goes in
 * front of its input type. The alarm text and the graph title also read shown_download(), so they
 * can change while the logger stays the same.
 */
#include "app/graph/logger_texts.h"

#include "app/core/factory_dates.h"
#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/alarm_warning.h"
#include "app/loggers/input_type_text.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/output_texts.h"
#include "platform/input_types.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

using namespace inputs;

constexpr int onewire_manifest_line = 32;
constexpr int only_flagged_alarm_text = 2180;
constexpr int mk3_manifest_line = 64;

QString unit_text(const UniversalInputClass& input)
{
    // Other code pages get a space in place of the degree sign.
    const QString degree = Machine_Info.single_byte_code_page ? "°" : " ";
    // Custom_Icon is a position in this list, so the order must not change. For a position outside
    // the list value() returns an empty string.
    const QStringList by_icon{" mA", " V", degree + "C", degree + "F", " %", input.Scaled_Units.trimmed()};
    return by_icon.value(input.Custom_Icon);
}

QString manifest_line(const Logger& logger, int line, int length)
{
    return Remove_Nul_Chars(logger.UserManifestText.mid(qsizetype{line} * length, length));
}

std::vector<HeaderRow> manifest_rows(const Logger& logger)
{
    const QString label = tree_text("USER_MANIFEST");
    if (is_onewire_type(logger.logger_type)) {
        return {{"USER_MANIFEST", label + ' ' + manifest_line(logger, 0, onewire_manifest_line) + ". " +
                                      manifest_line(logger, 1, onewire_manifest_line)}};
    }
    if (!is_mk3_type(logger.logger_type))
        return {{"USER_MANIFEST", label + ' ' + Remove_Nul_Chars(logger.UserManifestText)}};

    std::vector<HeaderRow> rows;
    // An empty line gets no row, but the other keeps its number: when only the second is filled
    // in, the one row is USER_MANIFEST2.
    for (const int line : {1, 2}) {
        if (const QString text = manifest_line(logger, line - 1, mk3_manifest_line); !text.isEmpty())
            rows.push_back({QString("USER_MANIFEST%1").arg(line), label + QString("[%1] ").arg(line) + text});
    }
    return rows;
}

/// The hours run on past 23, so that a daily reading does not show as no interval at all.
} // namespace

std::vector<HeaderRow> header_rows(const Logger& logger, int reading_count)
{
    std::vector<HeaderRow> rows{
        {"TYPE", tree_text("Type") + ' ' + Get_Branded_Model_Name(logger.TypeString).trimmed().toUpper()},
        {"SERIAL", tree_text("SERIAL_NUMBER") + ' ' + logger.Serial_No.trimmed().toUpper()},
        {"READINGS", tree_text("READINGS") + ' ' + QString::number(reading_count)},
        {"DATEOFCAL", tree_text("DATE_OF_CALIBRATION") + ' ' + factory_date_text(logger.Date_Of_Calibration)}};
    std::ranges::copy(manifest_rows(logger), std::back_inserter(rows));
    // The interval is a length in days, so counting from day 0 turns it into the seconds that
    // clock_text takes.
    rows.push_back({"SAMPLE_RATE", tree_text("STORE_RATE") + ' ' +
                                       clock_text(seconds_between(0, logger.log_summary().interval_days))});
    return rows;
}

QString input_type_text(const Logger& logger, int channel)
{
    const Graph_Information& info = logger.Graph_Info.at(channel - 1);
    const QString text = Get_Input_Type_Text(info.InputType, info.lin);
    // The comparison relies on the numeric order of the input types: whatever sorts up to
    // CURRENT_4_20mA counts as scalable. A new type inserted before it would be included too.
    const bool scalable =
        info.InputType <= CURRENT_4_20mA || info.InputType == Slidewire || info.InputType == FREQUENCY;
    const QString range = scalable ? Get_Input_Range_Text(logger, channel) : QString();
    return range.isEmpty() ? text : range + (info.InputType == CURRENT_4_20mA ? "[" : " [") + text + ']';
}

QString Get_Input_Range_Text(const Logger& logger, int channel)
{
    const auto* vt9000 = logger.as<VT9000_Class>();
    if (!vt9000 || channel < first_universal_channel)
        return {};
    // This has to be decided before the indexing below, which is meant for universal channels and
    // would otherwise be reached with a frequency channel's number.
    if (channel >= frequency_channel)
        return vt9000->Frequency.Scaling_Enabled ? vt9000->Frequency.Scaled_Units.trimmed() : QString();

    const UniversalInputClass& input = vt9000->Universal_Input[channel - first_universal_channel];
    if (!input.Scaling_Enabled)
        return {};
    // Trimming drops the space that is left at the end when the unit is empty.
    return (single_text(input.Eng_Lo) + language_text("GRAPH_TREE", "RANGE_TO") + single_text(input.Eng_Hi) + ' ' +
            unit_text(input))
        .trimmed();
}

QString alarm_state_text(const Logger& logger, const Graph_Information& channel, std::span<const float> readings)
{
    QString alarm = channel.AlarmOccured ? language_text("GRAPH_TREE", "ALARM_OCCURRED") : QString();
    // A 1-Wire logger's file keeps its alarm as one flag, which may have been the logger's alone.
    if (is_onewire_type(logger.logger_type) && alarm_only_flagged(channel, readings))
        alarm += " [" + resource_text(only_flagged_alarm_text) + ']';
    // A failed checksum is reported with or without an alarm: after an alarm it follows in
    // brackets, otherwise it is the whole text.
    if (shown_download().checksum_failed) {
        const QString checksum = language_text("GRAPH_TREE", "BAD_CHECKSUM");
        return channel.AlarmOccured ? alarm + " [" + checksum + ']' : checksum;
    }
    return alarm;
}

QString checksum_remark()
{
    // The leading spaces set the remark apart from the title it is appended to; without a failure
    // nothing is added.
    return shown_download().checksum_failed ? "   " + language_text("GRAPH_TREE", "CHECKSUM_FAILURE") : QString();
}

QString graph_title_text(const Logger& logger, const QString& serial_no)
{
    return Get_Branded_Model_Name(logger.model_name()) + ",  " + language_text("MULTI_GRAPH", "SERIAL") + ' ' +
           serial_no + checksum_remark();
}

QString location_text(const Logger& logger)
{
    const QString location = Remove_Nul_Chars(logger.location());
    // The label is left out when there is no location, so that the result is empty and not a bare
    // label.
    return location.isEmpty() ? location : language_text("MULTI_GRAPH", "LOCATION") + ' ' + location;
}

QString manifest_text(const Logger& logger)
{
    QString text = Remove_Nul_Chars(logger.UserManifestText);
    if (is_onewire_type(logger.logger_type))
        text = manifest_line(logger, 0, onewire_manifest_line) + '\n' + manifest_line(logger, 1, onewire_manifest_line);
    // Two empty 1-Wire lines still leave the line break between them, so the text is trimmed for
    // this test. The text returned keeps its own spacing.
    return text.trimmed().isEmpty() ? language_text("GRAPH_BUTTON_BAR", "NOT_SET") : text;
}

QString reader_log_text(const Logger& logger)
{
    QString text;
    int number = 0;
    for (const ReaderLogClass& entry : logger.READERLOG) {
        // Entries are numbered from 1 with at least two digits, so the first begins with 01 and
        // the tenth with 10.
        text += QString::asprintf(" %02d)   ", ++number) + Format_Local_Date(entry.nDate, true) + ",       " +
                Remove_Nul_Chars(entry.nName) + '.' + QString(10, ' ') + '\n';
    }
    return text;
}

QString true_or_false(bool value)
{
    // Fixed English words, independent of the language file that yes_or_no reads.
    return value ? "True" : "False";
}

QString yes_or_no(bool value)
{
    return language_text("GRAPH_TREE", value ? "YES" : "NO");
}

} // namespace zento
