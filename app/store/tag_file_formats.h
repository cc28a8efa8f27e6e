#pragma once

#include "platform/database.h"

#include <functional>
#include <optional>
#include <vector>

namespace zento {

class DatabaseChecker;
struct Logger;
struct TAG_INFO;

inline const QString logger_table = QStringLiteral("Logger_Table");
inline const QString comment_table = QStringLiteral("Comment_Table");
inline const QString line_table = QStringLiteral("Horizontal_Line_Table");
/// The readings of a download exactly as the logger gave them, where its counts would read back otherwise.
inline const QString exact_table = QStringLiteral("Exact_Readings_Table");
/// A check value for every row of the other tables, by which damage that the engine cannot see is found.
inline const QString check_table = QStringLiteral("Row_Check_Table");

/// One format of tag file. Every format has a password of its own, by which alone a file is recognised.
struct TAG_FILE_CANDIDATE {
    int logger_type = 0; ///< for a legacy format, one of the two types that share it
    int file_version = 0;
    bool holds_horizontal_lines = false; ///< true of exactly the formats that multi-channel loggers are saved in

    /// A secret: never logged or shown.
    QString password() const;
};

/// Whether loggers of this type are multi-channel logger objects, as opposed to legacy tags.
bool is_current_family(int logger_type);

/// The formats that pass the test, the legacy ones first.
std::vector<TAG_FILE_CANDIDATE> tag_file_formats(const std::function<bool(const TAG_FILE_CANDIDATE&)>& wanted = {});

/// The format in which a multi-channel logger is saved; nothing for any other type.
std::optional<TAG_FILE_CANDIDATE> current_format(int logger_type);

/// The format in which a legacy tag is saved.
TAG_FILE_CANDIDATE legacy_format(int logger_type);

/// The name of the file that holds a logger's downloads, and of the copy in which a save changes it.
QString tag_file_name(const Logger& logger);
QString staging_file_name(const Logger& logger);
QString legacy_file_name(const TAG_INFO& tag);

/// Whether a file's name is that of a tag file of this format, or of an archived copy of one.
bool name_suggests(const QString& name, const TAG_FILE_CANDIDATE& format);

/// A tag file that is open for reading.
struct RecognisedFile {
    TAG_FILE_CANDIDATE format;
    Database database;
};

/// Tries the candidates' passwords, first that of the format which the file's name suggests, in the checking process
/// (`checker`, or the shared one), and opens the file only when its schema is that of the format (`screen_tag_file`).
/// The engine reads the very file that was checked, whatever is put under its name meanwhile. Nothing when no password
/// fits; a file that cannot be read, or must not be, raises a `Failure`.
std::optional<RecognisedFile> recognise_tag_file(const DatabaseFile& file,
                                                 const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                 DatabaseChecker* checker = nullptr);
/// The same, for the file that lies under the name now.
std::optional<RecognisedFile> recognise_tag_file(const QString& path, const std::vector<TAG_FILE_CANDIDATE>& candidates,
                                                 DatabaseChecker* checker = nullptr);

/// Reads every row of the three tables and returns the number of downloads. Damage raises a `Failure`.
int verify_tag_file(const Database& database);

} // namespace zento
