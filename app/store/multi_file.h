#pragma once

#include "app/loggers/shown_download.h"
#include "app/store/exact_readings.h"
#include "app/store/store_outcome.h"
#include "app/store/tag_file_formats.h"

/// Writing the tag files of the multi-channel loggers.
namespace zento {

/// The rows of one download.
struct DownloadRows {
    Record logger;
    Record comments;
    std::optional<Record> lines;
    ExactTexts exact_texts;      ///< the readings of every shown channel, as the logger gave them
    std::optional<Record> exact; ///< those of the channels whose counts read back otherwise
    DEVICE_READINGS readings;    ///< what the rows hold, as they read back
    int limited_readings = 0;    ///< readings outside the range that the file can hold
};

/// Raises a `Failure` when the samples cannot be stored, or would read back otherwise.
DownloadRows download_rows(Logger& logger, const DEVICE_READINGS& samples, const QString& graph_title,
                           const TAG_FILE_CANDIDATE& format);

/// Makes the three tables of the format in an empty database.
void Create_Multi_dB(Database& database, const TAG_FILE_CANDIDATE& format);
bool Search_Matching_Start(const Database& database, const Logger& logger);
/// Deletes whichever rows the download has.
void Delete_Matching_Record(Database& database, const Logger& logger);
void Add_Data_To_Temp_dB(Database& database, const DownloadRows& rows, const TAG_FILE_CANDIDATE& format);

/// Saves a logger with its samples in its tag file. When the file holds this download already, it keeps the readings,
/// comments and lines that only the stored one has; the logger is given those comments and lines. The save takes the
/// graph title of `download`, which the logger belongs to, and leaves there the title kept and the file. Shows nothing.
SaveOutcome Save_Multi_dB_File(ShownDownload& download, Logger& logger, const DEVICE_READINGS& samples);

} // namespace zento
