/*
 * Keeps each download of a single-channel tag as one row of the logger table, known by serial
 * number and start time. A save turns the shown download into a record and gives save_download()
 * the steps to make the table, find the stored row, add the new one and verify it. These steps
 * share `download` and `written` by reference, so what is learned from the stored row reaches the
 * row that is added. Opening weighs the check values and the checksum first, and fills the
 * caller's tag only when the record is accepted.
 */
#include "app/store/legacy_file.h"

#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/store/download_save.h"
#include "app/store/file_proof.h"
#include "app/store/row_layout.h"
#include "platform/clock.h"
#include "platform/failure_numbers.h"

#include <utility>

namespace zento {
namespace {

constexpr int no_read_back_text = 1831;

constexpr int bad_log_checksum_text = 1116;
constexpr int code_page_text = 1572;

LegacyDownload download_in_memory(const ShownDownload& shown)
{
    const LegacyTagDownload& legacy = shown.legacy_tag();
    LegacyDownload download{legacy.Current_Tag_Info, legacy.Raw_Log_Bytes, legacy.Raw_Reader_Log_Bytes,
                            Software_Settings.company_name};
    const DayNumber now = the_clock().now();
    // Put together from date_of() and time_of(), the same parts from which the checksum's text of
    // this date is made.
    download.tag.recordset_creation_date = day_number(date_of(now), time_of(now));
    // Each kind of alarm has its own flag, so a download with both low and high events carries
    // both.
    download.alarm_flags = (shown.legacy.low_alarm_events > 0 ? legacy_low_alarm : 0) |
                           (shown.legacy.high_alarm_events > 0 ? legacy_high_alarm : 0);
    if (const Logger* logger = shown.logger())
        download.total_samples = logger->log_summary().samples_since_new;
    return download;
}

// The checksum covers numbers as text, so it depends on the decimal mark in use when the record
// was written, and on whether very long texts were counted. None of this is stored, so the four
// combinations are tried in turn and one match is enough.
bool passes_checksum(const Record& record, const TAG_FILE_CANDIDATE& format)
{
    constexpr ChecksumStyle styles[] = {{u'.', false}, {u',', false}, {u'.', true}, {u',', true}};
    const int stored = record.whole(legacy_checksum_column);
    for (const ChecksumStyle& style : styles) {
        const int sum = record_checksum(record, format, style);
        Append_Log_Line("RunCheck = " + QString::number(sum));
        Append_Log_Line("RecCheck = " + QString::number(stored));
        if (sum == stored)
            return true;
    }
    return false;
}

/// The log descriptor given at an earlier save of a download, which a save of it again keeps unless given a new one.
QString stored_descriptor(const Record& stored)
{
    return stored.has_value("GraphTitle") ? stored_text(stored, "GraphTitle").trimmed() : QString();
}

} // namespace

void Create_Tag_dB(Database& database, int logger_type)
{
    // Refused before anything is created, so a wrong type leaves the database without a table.
    if (is_current_family(logger_type))
        throw Failure(invalid_argument, program_title, "Unknown logger type");
    const TAG_FILE_CANDIDATE format = legacy_format(logger_type);
    database.create_table(logger_table, legacy_table_columns(format), "Main Index",
                          legacy_start_column(format.file_version));
}

// Reads the serial number and start time of the rows until one fits. The start must be equal to
// the last bit, while serial numbers are compared without surrounding blanks.
std::optional<std::int64_t> Search_Tag_Record(const Database& database, const TAG_INFO& tag)
{
    const QString start_column = legacy_start_column(legacy_format(tag.logger_type).file_version);
    for (const Record& row : database.select(logger_table, {legacy_serial_column, start_column})) {
        if (row.real(start_column) == tag.start_datetime &&
            stored_text(row, legacy_serial_column) == tag.manufacturer_serial_no.trimmed())
            return row.id();
    }
    return std::nullopt;
}

void Add_Tag_Record(Database& database, const LegacyDownload& download)
{
    database.insert(logger_table, legacy_record(download, legacy_format(download.tag.logger_type)));
}

void Delete_Tag_Record(Database& database, const TAG_INFO& tag)
{
    if (const std::optional<std::int64_t> row = Search_Tag_Record(database, tag))
        database.remove(logger_table, *row);
}

SaveOutcome Save_Legacy_Tag_File(ShownDownload& shown)
{
    // A copy of what is shown: the steps below may alter it, and the shown tag changes only after
    // the save is done.
    LegacyDownload download = download_in_memory(shown);
    // A reference into the copy, so that a descriptor taken over in `take_stored` is also seen
    // through `tag` further down.
    const TAG_INFO& tag = download.tag;
    const TAG_FILE_CANDIDATE format = legacy_format(tag.logger_type);
    Record written = legacy_record(download, format);
    bool replacing = false;
    SaveOutcome outcome = save_download({
        .logger_type = tag.logger_type,
        .file_name = legacy_file_name(tag),
        .password = format.password(),
        .create_tables = [&](Database& database) { Create_Tag_dB(database, tag.logger_type); },
        .take_stored =
            [&](const Database& database) {
                // Must run before `add`, because it may rebuild `written`. It returns the row that
                // the new one replaces, or nothing for a first save.
                RowIds rows;
                if (const std::optional<std::int64_t> id = Search_Tag_Record(database, tag)) {
                    rows.insert({logger_table, *id});
                    const QString descriptor = stored_descriptor(database.record(logger_table, *id));
                    // An earlier descriptor survives only when the new one is blank. The record is
                    // then built again and not just patched, since its checksum covers the
                    // descriptor.
                    if (tag.graph_title.trimmed().isEmpty() && !descriptor.isEmpty()) {
                        download.tag.graph_title = descriptor;
                        written = legacy_record(download, format);
                    }
                }
                replacing = !rows.empty();
                return rows;
            },
        .add = [&](Database& database) { database.insert(logger_table, written); },
        .verify =
            [&](const Database& copy) {
                // Searched for again by serial number and start, since the new row's id is not
                // known here.
                const std::optional<std::int64_t> id = Search_Tag_Record(copy, tag);
                if (!id || !reads_back_as_written(written, copy.record(logger_table, *id)))
                    throw Failure(database_damaged, program_title, resource_text(no_read_back_text));
            },
    });
    // The file now holds a freshly summed record in place of the old one, so the shown tag loses
    // its mark of a failed checksum and takes the descriptor that was saved. After a first save or
    // an unfinished one it stays as it was.
    if (outcome.done() && replacing) {
        shown.legacy_tag().Current_Tag_Info.record_checksum_failed = false;
        shown.legacy_tag().Current_Tag_Info.graph_title = tag.graph_title;
    }
    return outcome;
}

OpenOutcome open_legacy_record(LegacyTagDownload& into, const Record& record, const TAG_FILE_CANDIDATE& format,
                               bool accept_doubtful, bool agrees_with_checks)
{
    OpenOutcome outcome{.result = OpenOutcome::Result::Refused, .logger_type = record.whole("Logger_Type")};
    // Version 1 keeps each byte of the log as one character, so it is refused outright under a
    // multi-byte code page.
    if (format.file_version == 1 && !Is_Single_Byte_Code_Page()) {
        outcome.reason = resource_text(code_page_text);
        return outcome;
    }

    // When the check values already disagree, the checksum is neither worked out nor logged.
    const bool tampered = !agrees_with_checks || !passes_checksum(record, format);
    if (tampered && !accept_doubtful) {
        outcome.result = OpenOutcome::Result::Doubtful;
        outcome.doubt = OpenOutcome::Doubt::Changed;
        return outcome;
    }

    // The caller's tag serves as the starting point for fields that the record has no column for.
    LegacyDownload download = legacy_download(record, format, into.Current_Tag_Info);
    download.tag.record_checksum_failed = tampered;
    // A doubtful record opened on request never counts as validated, whatever its own column says.
    download.tag.hs_validation &= !tampered;
    // Assigned only once the whole record has been read, so a failure while reading leaves `into`
    // as it was.
    into.Current_Tag_Info = download.tag;
    into.Raw_Log_Bytes = download.log_bytes;
    into.Raw_Reader_Log_Bytes = download.reader_log_bytes;

    if (has_log_checksum(format)) {
        // Needs the tag and the raw bytes in place. A bad log checksum adds a note but does not
        // keep the download from opening.
        Verify_Log_Checksum(into);
        if (!into.Current_Tag_Info.log_checksum_good)
            outcome.notes << resource_text(bad_log_checksum_text);
    }
    outcome.result = OpenOutcome::Result::Opened;
    return outcome;
}

} // namespace zento
