/*
 * Turns one record of a tag file into a logger with its readings and appends both to the shown
 * download. Control runs from the record to a logger, then to the checks, and only then to
 * decoding. `read_stored_download` gathers the count, the exact readings and one verdict on the
 * data, from which `Open_Selected_dB` decides whether to stop or go on. The download gets its new
 * logger in the last step, but its checksum flag and its annotations are set before that, so the
 * order of the steps matters.
 */
#include "app/store/multi_reader.h"

#include "app/core/families/family_rows.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/default_channel_names.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/logger_family.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotation_rows.h"
#include "app/store/data_strings.h"
#include "app/store/exact_readings.h"
#include "app/store/file_proof.h"
#include "app/store/logger_columns.h"

#include <algorithm>

namespace zento {
namespace {

/// One of the data strings of a record.
struct DataString {
    QString title; ///< in the log
    QString column;
    QString check_column;
    // Bytes that one reading takes in the column; the size of the column divided by this gives the
    // readings held.
    int digits;
    // False for a channel that the graph leaves out: its check value still counts, but its length
    // is not tested.
    bool is_read;
};

// Builds the list that the checks walk through. With two stored channels it holds XData, CH1 YData
// and CH2 YData; an old temperature log has a single string and no times.
std::vector<DataString> data_strings(const Logger& logger, const TAG_FILE_CANDIDATE& format)
{
    if (has_old_temperature_log(format))
        return {{"CH1 YData", old_log_column, {}, value_digits, true}};

    std::vector<DataString> strings{{"XData", times_column, times_check_column, time_digits, true}};
    for (int channel = 1; channel <= stored_channels(format); ++channel) {
        // Channels count from 1 and `Graph_Info` from 0, so the logger must have an entry for each
        // stored channel.
        strings.push_back({QString("CH%1 YData").arg(channel), values_column(format.logger_type, channel),
                           values_check_column(format.logger_type, channel), value_digits,
                           logger.Graph_Info[channel - 1].ShowOnGraph});
    }
    return strings;
}

bool has_checks(const Record& record, const std::vector<DataString>& strings)
{
    // All or nothing: when one check column is absent, `is_intact` compares no check values and
    // relies on the lengths alone.
    return std::ranges::all_of(strings, [&](const DataString& data) { return record.has_column(data.check_column); });
}

bool matches_its_check(const Record& record, const DataString& data)
{
    // The column exists but this record has no value in it, so there is nothing to compare.
    if (!record.has_value(data.check_column))
        return true;
    const std::int32_t stored = record.whole(data.check_column);
    // Missing data is checked as an empty text, so a check value stored beside it must fit zero
    // bytes.
    const QByteArray text = record.has_value(data.column) ? record.bytes(data.column) : QByteArray();
    if (passes_check(text, stored))
        return true;
    Append_Log_Line(
        QString("Checksum Fail, %1.  Calc = %2, dB = %3").arg(data.title).arg(Calc_CRC16(text)).arg(stored));
    return false;
}

/// A string that is too short loses readings, whatever its check says.
bool is_complete(const Record& record, const DataString& data, qsizetype readings)
{
    // Whole readings only: at 5 digits, 52 bytes hold 10 readings, so a record that claims 11
    // fails. Surplus readings pass. A string that is not read is taken to hold the claimed number.
    const qsizetype held = data.is_read ? record.bytes(data.column).size() / data.digits : readings;
    if (held < readings)
        Append_Log_Line(QString("Checksum Fail, %1.  Readings = %2, dB = %3").arg(data.title).arg(held).arg(readings));
    return held >= readings;
}

bool is_intact(const Record& record, const std::vector<DataString>& strings, qsizetype readings)
{
    const bool checked = has_checks(record, strings);
    if (!checked)
        Append_Log_Line("No CRC data in this db record");
    // Stops at the first string that fails, so the log names that one and not those after it.
    return std::ranges::all_of(strings, [&](const DataString& data) {
        return (!checked || matches_its_check(record, data)) && is_complete(record, data, readings);
    });
}

/// Such a channel holds the logger's counts, which are read as they were stored; the graph leaves them out.
void log_unknown_channels(const Logger& logger)
{
    for (int channel = 1; channel <= std::ssize(logger.Graph_Info); ++channel) {
        const Graph_Information& info = logger.Graph_Info[channel - 1];
        if (info.ShowOnGraph && !is_known(channel_coding(logger, channel)))
            Append_Log_Line(QString("Unknown input type, CH%1 = %2").arg(channel).arg(info.InputType));
    }
}

bool has_reader_log(const TAG_FILE_CANDIDATE& format)
{
    // Zero means that the type has no reader log in any version. With 3, versions 3 and later have
    // one and version 2 does not.
    const int since = store_row(format.logger_type).reader_log_version;
    return since != 0 && format.file_version >= since;
}

/// Each row of the download must be the one that the file's check values name for it.
bool rows_agree(const Database& database, const Logger& logger, const Record& record,
                const std::optional<Record>& exact_row)
{
    // Without the table there are no check values to disagree with, so the rows pass.
    if (!database.has_table(check_table))
        return true;
    const bool agree = rows_agree_with_checks(database, logger.log_summary().issued, logger.Serial_No.trimmed(),
                                              {{logger_table, record},
                                               {exact_table, exact_row},
                                               {comment_table, annotation_row(database, comment_table, logger)},
                                               {line_table, annotation_row(database, line_table, logger)}});
    if (!agree)
        Append_Log_Line("Checksum Fail, a row of this download differs from its check value");
    return agree;
}

void load_annotations(ShownDownload& into, const RecognisedFile& file, Logger& logger)
{
    // Without stored comments the title and the permission to annotate stay as they were in
    // `into`.
    if (const std::optional<QString> title = Load_Comments(file.database, logger)) {
        into.graph_title = *title;
        into.annotations_allowed = true;
    }
    // The defaults come first, so a format that holds no lines still leaves the logger with some.
    logger.HorzLine_Info = default_horizontal_lines(logger);
    if (file.format.holds_horizontal_lines)
        Load_Horizontal_Lines(file.database, logger, file.format);
}

} // namespace

StoredDownload read_stored_download(const Logger& logger, const Record& record, const std::optional<Record>& exact_row,
                                    const TAG_FILE_CANDIDATE& format)
{
    StoredDownload stored;
    // The count comes first, because both the exact readings and the length checks are measured
    // against it.
    stored.count = record.whole(has_old_temperature_log(format) ? "Temperature_log_Size" : "Readings");
    stored.exact = read_exact_channels(record, exact_row, logger, format, stored.count);
    // `is_intact` stands first so that its findings reach the log even when the exact readings
    // disagree.
    stored.intact = is_intact(record, data_strings(logger, format), stored.count) && stored.exact.all_agree;
    return stored;
}

OpenOutcome Open_Selected_dB(ShownDownload& into, const RecognisedFile& file, const Record& record,
                             bool accept_doubtful)
{
    const TAG_FILE_CANDIDATE& format = file.format;
    // Starts as refused, so each early return sets only what differs from that.
    OpenOutcome outcome{.result = OpenOutcome::Result::Refused, .logger_type = format.logger_type};
    if (has_old_temperature_log(format) && format.file_version == 1) {
        outcome.reason = message_text("VERY_OLD_FILE");
        return outcome;
    }

    std::unique_ptr<Logger> logger = logger_from_record(record, format);
    show_default_channel_names_in_language(*logger);
    const std::optional<Record> exact_row = exact_row_of(file.database, *logger);
    StoredDownload stored = read_stored_download(*logger, record, exact_row, format);
    const qsizetype count = stored.count;
    log_unknown_channels(*logger);
    // The rows are compared only when the data strings are intact. The flag stays set if the
    // doubtful record is opened all the same.
    into.checksum_failed = !stored.intact || !rows_agree(file.database, *logger, record, exact_row);
    const bool opens_unasked = store_row(format.logger_type).opens_doubtful_unasked;
    if (into.checksum_failed && !opens_unasked && !accept_doubtful) {
        outcome.result = OpenOutcome::Result::Doubtful;
        outcome.doubt = OpenOutcome::Doubt::Checksum;
        return outcome;
    }

    // This moves `stored.exact` away, so `stored` must not be asked for it afterwards.
    DEVICE_READINGS readings = decode_readings(record, std::move(stored.exact), *logger, format, count);
    const auto held = static_cast<std::int32_t>(readings.reading_dates.size());
    // A logger with one channel needs two readings, others one: a single reading is refused for
    // the first and opens for a logger with two channels.
    const int fewest_readings = stored_channels(format) == 1 ? 2 : 1;
    if (held < fewest_readings) {
        Append_Log_Line("Too few readings to be shown = " + QString::number(held));
        return outcome;
    }
    logger->limit_readings(held);

    if (has_reader_log(format)) {
        try {
            // A reader log that cannot be decoded costs only itself: the reason goes into the
            // notes and the readings still open.
            logger->READERLOG = Decode_Reader_Log(record.bytes(reader_log_column));
        } catch (const Failure& failure) {
            outcome.notes << failure.text();
        }
    }
    // Must come before `add`, which takes the logger over and leaves the pointer here empty.
    load_annotations(into, file, *logger);
    into.add(std::move(logger), std::move(readings));
    outcome.result = OpenOutcome::Result::Opened;
    return outcome;
}

} // namespace zento
