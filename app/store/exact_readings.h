#pragma once

#include "app/loggers/device_collection.h"
#include "app/store/data_strings.h"
#include "app/store/tag_file_formats.h"
#include "platform/database.h"

#include <map>
#include <optional>
#include <span>

/// The readings of a download as the logger gave them, kept beside the channel strings.
///
/// A channel string holds each reading as a 16-bit count over the range of the channel's input type, which is what
/// every reader of the format decodes; for most loggers that range is too coarse for the reading's resolution. So a
/// channel whose counts do not decode to exactly its readings also keeps each reading as the eight hexadecimal digits
/// of its single-precision bits, in a table of its own that such readers pass over. The exact readings are opened only
/// where they encode to exactly the counts that the checked channel string holds; a row that does not fails the
/// record's check.
namespace zento {

inline constexpr int exact_digits = 8;

/// The exact readings of each channel, counted from 1.
using ExactTexts = std::map<int, QByteArray>;

QString exact_column(int channel);
std::vector<Column> exact_table_columns(const TAG_FILE_CANDIDATE& format);

QByteArray Encode_Exact_Hex(std::span<const float> values);
/// At most `readings` values. Raises a `Failure` for a text that is not hexadecimal.
std::vector<float> Decode_Exact(QByteArrayView text, qsizetype readings);

/// Whether the two hold the same readings, bit for bit.
bool same_readings(std::span<const float> one, std::span<const float> other);

/// The row that keeps the channels of `texts` whose counts decode to other readings; nothing when there is none.
std::optional<Record> exact_record(const Logger& logger, const Record& logger_row, const ExactTexts& texts,
                                   const TAG_FILE_CANDIDATE& format);

/// The exact readings of every shown channel of a stored download: those of its exact row where it has them, else
/// those that its counts decode to. Raises a `Failure` when its exact row fails the check.
ExactTexts stored_exact_texts(const Record& logger_row, const std::optional<Record>& exact_row, const Logger& logger,
                              const TAG_FILE_CANDIDATE& format);

/// The exact readings of a channel, when they encode to exactly its counts, one for each, none far beyond the range's
/// ends. Raises a `Failure` when the text is not hexadecimal.
std::optional<std::vector<float>> exact_readings(QByteArrayView counts, QByteArrayView exact, qsizetype readings,
                                                 const ChannelCoding& coding);

/// The exact readings of a stored record, read once.
struct ExactChannels {
    std::map<int, std::vector<float>> agreeing; ///< by channel, those that encode to exactly its counts
    bool all_agree = true;                      ///< else the record fails its check
    bool unreadable = false;                    ///< some are not hexadecimal
};
ExactChannels read_exact_channels(const Record& record, const std::optional<Record>& exact_row, const Logger& logger,
                                  const TAG_FILE_CANDIDATE& format, qsizetype count);

/// The exact row of a stored download; nothing when the file or the download has none.
std::optional<Record> exact_row_of(const Database& database, const Logger& logger);

/// The readings of a stored record, at most `count` of them, the exact ones where they agree with the counts, else
/// the counts'. A damaged record ends where its shortest string does. Raises a `Failure` when some of its data, exact
/// readings included, cannot be read.
DEVICE_READINGS decode_readings(const Record& record, ExactChannels exact, const Logger& logger,
                                const TAG_FILE_CANDIDATE& format, qsizetype count);

/// Raises a `Failure` that names the first reading or time of `expected` that `stored` holds otherwise, or lacks.
void require_same_readings(const DEVICE_READINGS& expected, const DEVICE_READINGS& stored, const Logger& logger,
                           const TAG_FILE_CANDIDATE& format);

} // namespace zento
