/*
 * Saves a download of a multi-channel logger into its tag file, merging it with what the file
 * already holds of the same download. `Save_Multi_dB_File` first builds the rows in memory, then
 * hands `save_download` callbacks that create the tables, take over a stored download, add the
 * rows and verify the copy. These callbacks share one `DownloadRows` and one title by reference,
 * so rows changed by the merge are the ones added and verified. Readings are decoded again after
 * encoding and once more from the copy, and compared each time.
 */
#include "app/store/multi_file.h"

#include "app/core/families/family_rows.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/logger_family.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotation_rows.h"
#include "app/store/data_strings.h"
#include "app/store/download_merge.h"
#include "app/store/download_save.h"
#include "app/store/file_proof.h"
#include "app/store/logger_columns.h"
#include "platform/failure_numbers.h"

namespace zento {
namespace {

constexpr int no_read_back_from_text = 1830;
constexpr int no_readings_text = 1832;

// Text and CRC-16 are set together, so that a column cannot be changed without its check value
// following.
void set_data(Record& record, const QString& column, const QString& check_column, const QByteArray& text)
{
    record.set(column, text);
    record.set(check_column, std::int64_t{Calc_CRC16(text)});
}

// Channels count from 1, `Graph_Info` from 0. A channel beyond the list counts as hidden: with two
// entries, channel 3 fails the first test and nothing is read past the end.
bool is_shown(const Logger& logger, int channel)
{
    return channel <= std::ssize(logger.Graph_Info) && logger.Graph_Info[channel - 1].ShowOnGraph;
}

EncodedValues encode_channel(const Logger& logger, int channel, const DEVICE_READINGS& samples)
{
    // This test comes before the lookup below, so a hidden channel needs no readings; its column
    // gets the marker instead.
    if (!is_shown(logger, channel))
        return {empty_marker.toUtf8()};

    const std::vector<float>& values = samples.channel_values.at(channel - 1);
    const std::size_t count = samples.reading_dates.size();
    // Values and times are paired by position. With 100 times, 105 values are cut to the first
    // 100, while 99 are refused because the last time would have no reading.
    if (values.size() < count)
        throw Failure(invalid_argument, program_title, QString("Readings of CH%1 are missing").arg(channel));
    return Encode_YData_Hex(std::span(values).first(count), channel_coding(logger, channel));
}

/// The rows of the download that the file holds, as the save replaces them.
RowIds stored_rows(const Database& database, const Logger& logger)
{
    RowIds rows;
    for (const QString& table : {logger_table, comment_table, line_table, exact_table}) {
        // A file need not have all of these tables; the exact one, for instance, is created only
        // when first needed.
        if (!database.has_table(table))
            continue;
        if (const std::optional<std::int64_t> id = find_download(database, table, logger))
            rows.insert({table, *id});
    }
    return rows;
}

/// The download that the file holds already keeps its readings, annotations and title in the new one, unless the user
/// gave the new one a title of its own. Raises a `Failure`, and changes nothing, when the two cannot be merged.
int keep_what_is_stored(const Database& database, Logger& logger, DownloadRows& rows, QString& graph_title,
                        bool title_chosen, const TAG_FILE_CANDIDATE& format)
{
    const std::optional<std::int64_t> id = find_download(database, logger_table, logger);
    // -1 means that nothing was stored, which leaves 0 for a stored download from which the merge
    // kept no readings.
    if (!id)
        return -1;
    const Record stored = database.record(logger_table, *id);
    const std::unique_ptr<Logger> earlier = logger_from_record(stored, format);
    ExactTexts stored_exact;
    try {
        stored_exact = stored_exact_texts(stored, exact_row_of(database, *earlier), *earlier, format);
    } catch (const Failure& failure) {
        // Readings that cannot be read as they were saved are not carried into a record that vouches for them.
        throw Failure(database_damaged, failure.source(), failure.description());
    }
    // The merge works on copies. Later steps can still raise a `Failure`, and `rows` takes over
    // the results only after they have succeeded.
    Record merged = rows.logger;
    ExactTexts merged_exact = rows.exact_texts;
    // A file that keeps check values, or exact readings, is of a version that keeps every reading exactly.
    const bool exact_known = database.has_table(exact_table) || database.has_table(check_table);
    const int kept =
        merge_stored_readings(merged, logger, stored, *earlier, format, merged_exact, stored_exact, exact_known);
    // The exact row and the decoded readings depend on the merged strings, so both are made anew.
    // The count comes from the merged record too, as it may differ from that of the new download.
    std::optional<Record> exact = exact_record(logger, merged, merged_exact, format);
    const qsizetype count = merged.whole("Readings");
    DEVICE_READINGS readings =
        decode_readings(merged, read_exact_channels(merged, exact, logger, format, count), logger, format, count);

    const std::optional<QString> stored_title = Load_Comments(database, *earlier);
    // Defaults come first, so the earlier logger has lines to hand on even when the file has no
    // line table.
    earlier->HorzLine_Info = default_horizontal_lines(*earlier);
    if (database.has_table(line_table))
        Load_Horizontal_Lines(database, *earlier, format);
    carry_annotations_over(logger, *earlier);
    rows.logger = std::move(merged);
    rows.exact_texts = std::move(merged_exact);
    rows.exact = std::move(exact);
    rows.readings = std::move(readings);
    // A stored title that is blank once NULs and outer spaces are gone changes nothing. Otherwise
    // it wins unless the user chose a title with text in it: stored "Room 3" replaces a chosen "
    // ", but not a chosen "Trip".
    const QString title = stored_title ? QString(*stored_title).remove(QChar::Null).trimmed() : QString();
    if (!title.isEmpty() && (!title_chosen || graph_title.trimmed().isEmpty()))
        graph_title = title;
    return kept;
}

void require_read_back(const Database& copy, const QString& table, const Logger& logger, const Record& written)
{
    const std::optional<std::int64_t> id = find_download(copy, table, logger);
    // A row that is absent and a row that differs raise the same failure, which names the table.
    if (!id || !reads_back_as_written(written, copy.record(table, *id)))
        throw Failure(database_damaged, program_title, resource_text(no_read_back_from_text).arg(table));
}

/// Decodes the staged download as the opener will, and compares it with what was downloaded.
void require_reads_back_as_saved(const Database& copy, const Logger& logger, const DownloadRows& rows,
                                 const TAG_FILE_CANDIDATE& format)
{
    const std::optional<std::int64_t> id = find_download(copy, logger_table, logger);
    if (!id)
        throw Failure(database_damaged, program_title, resource_text(no_read_back_from_text).arg(logger_table));
    const Record staged = copy.record(logger_table, *id);
    // The logger is rebuilt from the staged record, not taken from memory, so the stored settings
    // that decoding uses are tested along with the strings.
    const std::unique_ptr<Logger> opened = logger_from_record(staged, format);
    const qsizetype count = staged.whole("Readings");
    ExactChannels exact = read_exact_channels(staged, exact_row_of(copy, *opened), *opened, format, count);
    require_same_readings(rows.readings, decode_readings(staged, std::move(exact), *opened, format, count), *opened,
                          format);
}

} // namespace

// The order of steps matters: the count and data strings must be in `rows.logger` before the exact
// row is made from it, and both are needed to decode the readings. Nothing is written to a
// database here, so a failure leaves the file as it was.
DownloadRows download_rows(Logger& logger, const DEVICE_READINGS& samples, const QString& graph_title,
                           const TAG_FILE_CANDIDATE& format)
{
    const std::vector<DayNumber>& times = samples.reading_dates;
    if (times.empty())
        throw Failure(invalid_argument, program_title, resource_text(no_readings_text));

    DownloadRows rows{logger_record(logger, format), comment_record(logger, graph_title, format)};
    if (logger.dB_Supports_Horizontal_Lines)
        rows.lines = line_record(logger, format);

    // The opener trusts this count, so it is that of the samples stored, whatever the logger reported.
    rows.logger.set("Readings", std::int64_t{std::ssize(times)});
    for (int channel = 1; channel <= stored_channels(format); ++channel) {
        const EncodedValues encoded = encode_channel(logger, channel, samples);
        set_data(rows.logger, values_column(format.logger_type, channel),
                 values_check_column(format.logger_type, channel), encoded.text);
        rows.limited_readings += encoded.limited;
        // Hidden channels get no entry in `exact_texts`; their samples may be missing altogether.
        if (is_shown(logger, channel))
            rows.exact_texts[channel] =
                Encode_Exact_Hex(std::span(samples.channel_values.at(channel - 1)).first(times.size()));
    }
    set_data(rows.logger, times_column, times_check_column, Encode_XData_Hex(times));
    if (store_row(format.logger_type).reader_log_column)
        rows.logger.set(reader_log_column, Encode_Reader_Log_Hex(logger.READERLOG));

    rows.exact = exact_record(logger, rows.logger, rows.exact_texts, format);
    rows.readings =
        decode_readings(rows.logger, read_exact_channels(rows.logger, rows.exact, logger, format, std::ssize(times)),
                        logger, format, std::ssize(times));
    // Compares the samples with what the finished rows decode to, before any of them reaches a
    // file.
    require_same_readings(samples, rows.readings, logger, format);
    return rows;
}

// Makes three of the four tables. The exact table is left to `Add_Data_To_Temp_dB`, so a new file
// may be without it.
void Create_Multi_dB(Database& database, const TAG_FILE_CANDIDATE& format)
{
    database.create_table(logger_table, logger_table_columns(format), "Main Index", issued_column);
    Append_Log_Line("Done Logger Table");
    database.create_table(comment_table, comment_table_columns(format), "Comment_Index", issued_column);
    Append_Log_Line("Comment_Table done,  " + database.path());
    database.create_table(line_table, line_table_columns(format), "HorzLine_Index", issued_column);
    Append_Log_Line("Horizontal Line Table done,  " + database.path());
}

// Looks in the logger table alone; a row left in another table does not count as a match.
bool Search_Matching_Start(const Database& database, const Logger& logger)
{
    const bool found = find_download(database, logger_table, logger).has_value();
    if (found)
        Append_Log_Line("Match Found");
    return found;
}

void Delete_Matching_Record(Database& database, const Logger& logger)
{
    for (const QString& table : {logger_table, comment_table, line_table, exact_table}) {
        if (!database.has_table(table))
            continue;
        // The row is looked up afresh in each table, because its id in one need not be its id in
        // another. Without a match the table stays as it is.
        if (const std::optional<std::int64_t> row = find_download(database, table, logger))
            database.remove(table, *row);
    }
    Append_Log_Line("Logger Table record deleted");
}

// The logger, comment and, if there is a line row, line tables must exist already; only the exact
// table is created on demand.
void Add_Data_To_Temp_dB(Database& database, const DownloadRows& rows, const TAG_FILE_CANDIDATE& format)
{
    database.insert(logger_table, rows.logger);
    database.insert(comment_table, rows.comments);
    if (rows.lines)
        database.insert(line_table, *rows.lines);
    if (!rows.exact)
        return;
    // Files are given this table only once a download needs it.
    if (!database.has_table(exact_table))
        database.create_table(exact_table, exact_table_columns(format), "Exact_Index", issued_column);
    database.insert(exact_table, *rows.exact);
}

SaveOutcome Save_Multi_dB_File(ShownDownload& download, Logger& logger, const DEVICE_READINGS& samples)
{
    SaveOutcome refused;
    refused.result = StoreOutcome::Result::Refused;
    const std::optional<TAG_FILE_CANDIDATE> format = current_format(logger.logger_type);
    if (!format) {
        refused.reason = Failure(invalid_argument, program_title, message_text("UNKNOWN_LOGGER_TYPE"));
        return refused;
    }

    // The merge may replace the title, so it works on this copy and `download` keeps its own until
    // the save is done.
    QString graph_title = download.graph_title;
    DownloadRows rows;
    try {
        rows = download_rows(logger, samples, graph_title, *format);
    } catch (const Failure& failure) {
        refused.reason = failure;
        return refused;
    }

    int kept = -1;
    SaveOutcome outcome = save_download({
        .logger_type = logger.logger_type,
        .file_name = tag_file_name(logger),
        .password = format->password(),
        .create_tables =
            [&](Database& database) {
                Create_Multi_dB(database, *format);
                // A new file has a line table, so it gets a line row even if `download_rows` made
                // none for this logger.
                rows.lines = line_record(logger, *format);
            },
        .take_stored =
            [&](const Database& database) {
                // The ids of the stored rows are returned for replacement, while the merge moves
                // their readings, annotations and title into the new rows.
                RowIds replaced = stored_rows(database, logger);
                kept = keep_what_is_stored(database, logger, rows, graph_title, download.graph_title_chosen, *format);
                // The comment row built earlier is out of date once the merge has changed the
                // title or annotations, so it is made again; the line row follows for the same
                // reason.
                rows.comments = comment_record(logger, graph_title, *format);
                if (database.has_table(line_table))
                    rows.lines = line_record(logger, *format);
                return replaced;
            },
        .add = [&](Database& database) { Add_Data_To_Temp_dB(database, rows, *format); },
        .verify =
            [&](const Database& copy) {
                // Each row is first compared as stored, then the readings are decoded as a whole.
                // Since `rows` is captured by reference, the comparison is with the merged rows
                // and not with those first built.
                require_read_back(copy, logger_table, logger, rows.logger);
                require_read_back(copy, comment_table, logger, rows.comments);
                if (rows.lines)
                    require_read_back(copy, line_table, logger, *rows.lines);
                if (rows.exact)
                    require_read_back(copy, exact_table, logger, *rows.exact);
                require_reads_back_as_saved(copy, logger, rows, *format);
            },
    });
    // Up to here `download` is unchanged, so a save that fails leaves its path and title alone.
    if (!outcome.done())
        return outcome;

    // `kept` is still -1 when no stored download was merged, which is reported as 0.
    outcome.kept_readings = std::max(kept, 0);
    // Counts only readings of the new download that were limited while encoding; the merge does
    // not add to it.
    outcome.limited_readings = rows.limited_readings;
    // The logger now follows the file: it supports lines exactly when a line row was saved.
    logger.dB_Supports_Horizontal_Lines = rows.lines.has_value();
    download.opened_file_path = outcome.file;
    download.graph_title = graph_title;
    if (rows.limited_readings > 0)
        Append_Log_Line("Readings limited to the range of the file = " + QString::number(rows.limited_readings));
    return outcome;
}

} // namespace zento
