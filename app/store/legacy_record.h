#pragma once

#include "app/loggers/legacy_tag.h"
#include "app/store/tag_file_formats.h"

/// `Logger_Table` in the files of the single-channel tags, and the checksum that guards each of its records.
namespace zento {

inline const QString legacy_serial_column = QStringLiteral("Manufacturer_Serial_No");
inline const QString legacy_checksum_column = QStringLiteral("RecordSet_Checksum");

QString legacy_start_column(int file_version);
QString legacy_end_column(int file_version);

/// The bits of a record's `Alarm_Flags`.
enum LegacyAlarm : int { legacy_low_alarm = 1, legacy_high_alarm = 2 };

/// Everything that one record holds.
struct LegacyDownload {
    TAG_INFO tag;
    QByteArray log_bytes;
    QByteArray reader_log_bytes;
    QString company_name;
    int alarm_flags = 0;
    std::int32_t total_samples = 0; ///< only the early files of 1-Wire loggers have it
};

/// Whether records of this format hold the tag's own checksum of its log.
bool has_log_checksum(const TAG_FILE_CANDIDATE& format);

std::vector<Column> legacy_table_columns(const TAG_FILE_CANDIDATE& format);

/// The record of a download, with its checksum.
Record legacy_record(LegacyDownload download, const TAG_FILE_CANDIDATE& format);

/// Reads a record over `tag`, whose fields keep their values where the format has no column for them.
LegacyDownload legacy_download(const Record& record, const TAG_FILE_CANDIDATE& format, const TAG_INFO& tag);

/// The ways in which records have been summed. The defaults are how they are written.
struct ChecksumStyle {
    QChar decimal_mark = u'.';
    bool short_count = false; ///< a text of more than 32,767 characters adds nothing
};

/// The sum of the characters of every value's text, brought into 16 bits.
int record_checksum(const Record& record, const TAG_FILE_CANDIDATE& format, const ChecksumStyle& style = {});

/// Such as "05 Mar 2004 09:07:03", in every locale.
QString Format_Date_Invariant(DayNumber date);

} // namespace zento
