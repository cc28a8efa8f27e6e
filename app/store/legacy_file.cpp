#include "app/store/legacy_file.h"

#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/tag_loggers.h"
#include "app/store/download_save.h"
#include "app/store/row_layout.h"
#include "platform/clock.h"

#include <utility>

namespace zento {
namespace {

constexpr int invalid_argument = 5;

void ask_for_descriptor()
{
    if (!std::exchange(Software_Settings.ask_log_descriptor, false))
        return;

    Current_Tag_Info.graph_title.clear();
    if (!ask_yes_no(resource_text(1577) + "\n\n" + resource_text(1578)))
        return;
    const QString suggestion = Get_Branded_Model_Name(current_model_name()) + ' ' + resource_text(1580) + ' ' +
                               Software_Settings.company_name.trimmed();
    const QString answer = ask_text(resource_text(1579), program_title, suggestion).value_or(QString());
    if (!answer.trimmed().isEmpty())
        Current_Tag_Info.graph_title = answer;
}

LegacyDownload download_in_memory()
{
    LegacyDownload download{Current_Tag_Info, Raw_Log_Bytes, Raw_Reader_Log_Bytes, Software_Settings.company_name};
    const DayNumber now = the_clock().now();
    download.tag.recordset_creation_date = day_number(date_of(now), time_of(now));
    download.alarm_flags = (Software_Settings.low_alarm_events > 0 ? legacy_low_alarm : 0) |
                           (Software_Settings.high_alarm_events > 0 ? legacy_high_alarm : 0);
    if (const auto* logger = shown_logger_as<iButton_Class>())
        download.total_samples = logger->Total_Samples_Since_New;
    return download;
}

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

} // namespace

void Create_Tag_dB(Database& database, int logger_type)
{
    if (is_current_family(logger_type))
        throw Failure(invalid_argument, program_title, "Unknown logger type");
    const TAG_FILE_CANDIDATE format = legacy_format(logger_type);
    database.create_table(logger_table, legacy_table_columns(format), "Main Index",
                          legacy_start_column(format.file_version));
}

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

bool Save_Legacy_Tag_File()
{
    ask_for_descriptor();

    const TAG_INFO& tag = Current_Tag_Info;
    const TAG_FILE_CANDIDATE format = legacy_format(tag.logger_type);
    const Record record = legacy_record(download_in_memory(), format);
    std::optional<std::int64_t> earlier_copy;
    const std::optional<QString> path = save_download({
        .logger_type = tag.logger_type,
        .file_name = legacy_file_name(tag),
        .staging_name = legacy_file_name(tag),
        .password = format.password(),
        .create_tables = [&](Database& database) { Create_Tag_dB(database, tag.logger_type); },
        .is_stored =
            [&](const Database& database) { return (earlier_copy = Search_Tag_Record(database, tag)).has_value(); },
        .remove = [&](Database& database) { database.remove(logger_table, earlier_copy.value()); },
        .add = [&](Database& database) { database.insert(logger_table, record); },
    });
    if (path && earlier_copy)
        Current_Tag_Info.record_checksum_failed = false;
    return path.has_value();
}

bool open_legacy_record(const Record& record, const TAG_FILE_CANDIDATE& format)
{
    if (format.file_version == 1 && !Is_Single_Byte_Code_Page()) {
        show_warning(resource_text(1572));
        return false;
    }

    const bool tampered = !passes_checksum(record, format);
    if (tampered &&
        !ask_yes_no(resource_text(1283) + '\n' + resource_text(1284) + "\n\n" + resource_text(1285), Icon::Warning))
        return false;

    LegacyDownload download = legacy_download(record, format, Current_Tag_Info);
    download.tag.record_checksum_failed = tampered;
    download.tag.hs_validation &= !tampered;
    Current_Tag_Info = download.tag;
    Raw_Log_Bytes = download.log_bytes;
    Raw_Reader_Log_Bytes = download.reader_log_bytes;

    if (has_log_checksum(format)) {
        Verify_Log_Checksum();
        if (!Current_Tag_Info.log_checksum_good)
            show_warning(resource_text(1116));
    }
    return true;
}

} // namespace zento
