#include "app/store/multi_file.h"

#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotation_rows.h"
#include "app/store/data_strings.h"
#include "app/store/download_save.h"
#include "app/store/logger_columns.h"
#include "platform/failure_numbers.h"

namespace zento {
namespace {

void set_data(Record& record, const QString& column, const QString& check_column, const QByteArray& text)
{
    record.set(column, text);
    record.set(check_column, std::int64_t{Calc_CRC16(text)});
}

EncodedValues encode_channel(const Logger& logger, int channel, const DEVICE_READINGS& samples)
{
    if (channel > std::ssize(logger.Graph_Info) || !logger.Graph_Info[channel - 1].ShowOnGraph)
        return {empty_marker.toUtf8()};

    const std::vector<float>& values = samples.channel_values.at(channel - 1);
    const std::size_t count = samples.reading_dates.size();
    if (values.size() < count)
        throw Failure(invalid_argument, program_title, QString("Readings of CH%1 are missing").arg(channel));
    return Encode_YData_Hex(std::span(values).first(count), channel_coding(logger, channel));
}

void warn_of_limited_readings(int count)
{
    Append_Log_Line("Readings limited to the range of the file = " + QString::number(count));
    show_warning(language_text("FILE_SAVE", "READINGS_LIMITED").arg(count));
}

} // namespace

DownloadRows download_rows(Logger& logger, const DEVICE_READINGS& samples, const QString& graph_title,
                           const TAG_FILE_CANDIDATE& format)
{
    const std::vector<DayNumber>& times = samples.reading_dates;
    if (times.empty())
        throw Failure(invalid_argument, program_title, "The download holds no readings");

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
    }
    set_data(rows.logger, times_column, times_check_column, Encode_XData_Hex(times));
    if (format.logger_type != TYPE_VT9000)
        rows.logger.set(reader_log_column, Encode_Reader_Log_Hex(logger.READERLOG));
    return rows;
}

void Create_Multi_dB(Database& database, const TAG_FILE_CANDIDATE& format)
{
    database.create_table(logger_table, logger_table_columns(format), "Main Index", issued_column);
    Append_Log_Line("Done Logger Table");
    database.create_table(comment_table, comment_table_columns(format), "Comment_Index", issued_column);
    Append_Log_Line("Comment_Table done,  " + database.path());
    database.create_table(line_table, line_table_columns(format), "HorzLine_Index", issued_column);
    Append_Log_Line("Horizontal Line Table done,  " + database.path());
}

bool Search_Matching_Start(const Database& database, const Logger& logger)
{
    const bool found = find_download(database, logger_table, logger).has_value();
    if (found)
        Append_Log_Line("Match Found");
    return found;
}

void Delete_Matching_Record(Database& database, const Logger& logger)
{
    for (const QString& table : {logger_table, comment_table, line_table}) {
        if (const std::optional<std::int64_t> row = find_download(database, table, logger))
            database.remove(table, *row);
    }
    Append_Log_Line("Logger Table record deleted");
}

void Add_Data_To_Temp_dB(Database& database, const DownloadRows& rows)
{
    database.insert(logger_table, rows.logger);
    database.insert(comment_table, rows.comments);
    if (rows.lines)
        database.insert(line_table, *rows.lines);
}

bool Save_Multi_dB_File(Logger& logger, const DEVICE_READINGS& samples)
{
    const std::optional<TAG_FILE_CANDIDATE> format = current_format(logger.logger_type);
    if (!format) {
        show_warning(message_text("UNKNOWN_LOGGER_TYPE"));
        return false;
    }

    DownloadRows rows;
    if (!run_guarded([&] { rows = download_rows(logger, samples, shown_download().graph_title, *format); })) {
        warn_data_not_saved();
        return false;
    }

    const std::optional<QString> path = save_download({
        .logger_type = logger.logger_type,
        .has_side_tables = true,
        .file_name = tag_file_name(logger),
        .staging_name = staging_file_name(logger),
        .password = format->password(),
        .create_tables =
            [&](Database& database) {
                Create_Multi_dB(database, *format);
                rows.lines = line_record(logger, *format);
            },
        .is_stored = [&](const Database& database) { return Search_Matching_Start(database, logger); },
        .remove = [&](Database& database) { Delete_Matching_Record(database, logger); },
        .add = [&](Database& database) { Add_Data_To_Temp_dB(database, rows); },
    });
    if (!path)
        return false;

    logger.dB_Supports_Horizontal_Lines = rows.lines.has_value();
    shown_download().opened_file_path = *path;
    if (rows.limited_readings > 0)
        warn_of_limited_readings(rows.limited_readings);
    return true;
}

} // namespace zento
