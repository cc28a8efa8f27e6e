/*
 * Opens one record of a tag file with the reader that its format needs. The file is recognised,
 * made read-only and its record fetched, which then goes to `Open_Selected_dB` or
 * `open_legacy_record`. Their outcome is returned unchanged, while a `Failure` raised on the way
 * is caught in `open_stored_download` and becomes a failed outcome.
 */
#include "app/store/open_tag_file.h"

#include "app/core/log.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/store/file_proof.h"
#include "app/store/legacy_file.h"
#include "app/store/legacy_record.h"
#include "app/store/multi_reader.h"
#include "app/store/row_layout.h"
#include "platform/files.h"

#include <algorithm>

namespace zento {
namespace {

OpenOutcome failed(const QString& reason)
{
    return {.result = OpenOutcome::Result::Failed, .reason = reason};
}

/// A tag's record must be the one that the file's check values name for its download.
bool legacy_row_agrees(const Database& database, const Record& record, const TAG_FILE_CANDIDATE& format)
{
    if (!database.has_table(check_table))
        return true;
    try {
        const DayNumber started = record.real(legacy_start_column(format.file_version));
        return rows_agree_with_checks(database, started, stored_text(record, legacy_serial_column),
                                      {{logger_table, record}});
    } catch (const Failure&) {
        // A start or serial number that cannot be read leaves no download to look up, so the row
        // counts as disagreeing.
        return false;
    }
}

OpenOutcome open_record(ShownDownload& into, const RecognisedFile& file, int record_number, bool accept_doubtful)
{
    // Set before the record is looked up, so type and version are known even when nothing is
    // opened.
    into.opened_file_type = file.format.logger_type;
    into.opened_file_version = file.format.file_version;
    if (!file.database.has_table(logger_table))
        return failed({});

    // Record numbers count from 1 and rows from 0: 3 asks for row 2, while 0 or less asks for the
    // first row.
    const std::optional<Record> record = file.database.record_at(logger_table, std::max(record_number, 1) - 1);
    if (!record)
        return failed({});
    if (is_current_family(file.format.logger_type))
        return Open_Selected_dB(into, file, *record, accept_doubtful);
    return open_legacy_record(into.legacy_tag(), *record, file.format, accept_doubtful,
                              legacy_row_agrees(file.database, *record, file.format));
}

} // namespace

OpenOutcome open_stored_download(ShownDownload& into, const QString& path, int record_number, bool accept_doubtful)
{
    const StoreBusy busy;
    Append_Log_Line("Open Selected dB, Filename = " + path + ",     Record = " + QString::number(record_number));
    into.data_in_file = true;
    into.legacy_tag().clear_raw_download();

    try {
        const std::optional<RecognisedFile> file = recognise_tag_file(path, tag_file_formats());
        // Only a file that is recognised as a tag file is made read-only.
        if (file)
            set_read_only(path, true);
        OpenOutcome outcome = file ? open_record(into, *file, record_number, accept_doubtful) : failed({});
        // A refused, doubtful or failed outcome leaves the earlier path in place.
        if (outcome.result == OpenOutcome::Result::Opened)
            into.opened_file_path = path;
        return outcome;
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to open " + path + ", " + failure.text());
        into.opened_file_path.clear();
        // Reached only when a `Failure` was raised; an outcome that is merely returned does not
        // clear `into`.
        into.clear();
        // A missing database is told by its description alone; other failures get the general text
        // in front.
        return failed(failure.number() == database_missing
                          ? failure.description()
                          : message_text("READ_FILE_FAILED") + "\n\n" + failure.text());
    }
}

} // namespace zento
