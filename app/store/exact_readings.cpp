/*
 * Turns readings into hexadecimal texts and back, builds the row that keeps them, and decodes a
 * stored download from that row and its channel strings together. On a save, `exact_record` keeps
 * the channels whose counts lose something. On reading, `read_exact_channels` tests each kept
 * channel against its counts, and `decode_readings` takes the values that passed and decodes the
 * counts for the rest. `stored_exact_texts` follows the same path for a merge, but raises a
 * failure at the first sign of disagreement, and `require_same_readings` compares what was read
 * back with what was meant.
 */
#include "app/store/exact_readings.h"

#include "app/core/log.h"
#include "app/core/texts.h"
#include "app/store/annotation_rows.h"
#include "app/store/in_parallel.h"
#include "app/store/logger_columns.h"
#include "app/store/row_layout.h"
#include "app/store/store_texts.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"

#include <bit>
#include <cstring>
#include <limits>

namespace zento {
namespace {

const QString exact_serial_column = QStringLiteral("Serial_No");
constexpr int reading_differs_text = 1845;
constexpr int time_differs_text = 1846;

QString reading_text(float value)
{
    // Nine digits are enough to tell any two different single-precision values apart, so a message
    // never shows two unequal readings alike: 0.1 prints as 0.100000001.
    return QString::number(value, 'g', std::numeric_limits<float>::max_digits10);
}

} // namespace

QString exact_column(int channel)
{
    return channel_column(channel, "EXACT");
}

std::vector<Column> exact_table_columns(const TAG_FILE_CANDIDATE& format)
{
    // Two columns say which download the row belongs to; the channel columns are made for every
    // stored channel, and stay unset where `exact_record` finds the counts enough.
    std::vector<Column> columns{{issued_column, ColumnType::Double}, {exact_serial_column, ColumnType::Memo}};
    for (int channel = 1; channel <= stored_channels(format); ++channel)
        columns.push_back({exact_column(channel), ColumnType::Memo});
    return columns;
}

QByteArray Encode_Exact_Hex(std::span<const float> values)
{
    QByteArray text(std::ssize(values) * exact_digits, Qt::Uninitialized);
    char* digit = text.data();
    for (const float value : values) {
        std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        // The lowest four bits come off first, so the digits are filled from the last place back.
        // The text thus has the highest digit first on any machine: 1.0 has the bits 3F800000 and
        // is written "3F800000".
        for (int place = exact_digits - 1; place >= 0; --place, bits >>= 4)
            digit[place] = "0123456789ABCDEF"[bits & 0xF];
        digit += exact_digits;
    }
    return text;
}

std::vector<float> Decode_Exact(QByteArrayView text, qsizetype readings)
{
    // Only whole groups of eight digits count: a text of 20 digits with `readings` at 5 gives 2
    // values, and its last 4 digits are not looked at. A negative `readings` gives none.
    const qsizetype count = std::max<qsizetype>(std::min(text.size() / exact_digits, readings), 0);
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    const char* digit = text.data();
    for (qsizetype index = 0; index < count; ++index) {
        std::uint32_t bits = 0;
        for (int place = 0; place < exact_digits; ++place, ++digit) {
            const char c = *digit;
            // Only the capitals that `Encode_Exact_Hex` writes are taken; a small "a" to "f"
            // raises the failure too.
            const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (value < 0)
                throw Failure(type_mismatch, "Zento", "The stored exact readings are not hexadecimal");
            bits = bits << 4 | std::uint32_t(value);
        }
        values.push_back(std::bit_cast<float>(bits));
    }
    return values;
}

bool same_readings(std::span<const float> one, std::span<const float> other)
{
    // Comparing bytes tells 0 from -0 and finds a not-a-number equal to itself, neither of which
    // `==` does. The lengths are compared first, and empty spans, whose pointer may be null, never
    // reach `memcmp`.
    return one.size() == other.size() && (one.empty() || std::memcmp(one.data(), other.data(), one.size_bytes()) == 0);
}

std::optional<Record> exact_record(const Logger& logger, const Record& logger_row, const ExactTexts& texts,
                                   const TAG_FILE_CANDIDATE& format)
{
    Record row;
    bool needed = false;
    const qsizetype readings = logger_row.whole("Readings");
    for (const auto& [channel, text] : texts) {
        const QByteArray counts = logger_row.bytes(values_column(format.logger_type, channel));
        const std::vector<float> exact = Decode_Exact(text, readings);
        // The counts are decoded with the channel's own coding, as `decode_readings` does it, so a
        // channel left out here still reads back bit for bit.
        if (same_readings(exact, Decode_YData(counts, readings, channel_coding(logger, channel))))
            continue;
        row.set(exact_column(channel), text);
        needed = true;
    }
    // When the counts of every channel are enough, the download gets no exact row at all.
    if (!needed)
        return std::nullopt;
    row.set(issued_column, logger.log_summary().issued);
    row.set(exact_serial_column, text_cell(logger.Serial_No.trimmed()));
    return row;
}

std::optional<std::vector<float>> exact_readings(QByteArrayView counts, QByteArrayView exact, qsizetype readings,
                                                 const ChannelCoding& coding)
{
    // Outside the `try` on purpose: a text that is not hexadecimal raises its failure to the
    // caller, while one that merely does not fit the counts gives nothing.
    std::vector<float> values = Decode_Exact(exact, readings);
    const qsizetype groups = std::min(counts.size() / value_digits, readings);
    try {
        // A count at an end of the range stands for the readings near it, and no further.
        if (std::ssize(values) == groups) {
            // Encoding the exact values again must give the stored counts digit for digit. Only
            // the first `groups` counts are compared, as the string may hold more than `readings`
            // of them.
            const EncodedValues encoded = Encode_YData_Hex(values, coding);
            if (encoded.far_out == 0 && encoded.text == counts.first(groups * value_digits))
                return values;
        }
    } catch (const Failure&) {
        // Such as a reading that is not a number, which no save stores.
    }
    return std::nullopt;
}

ExactChannels read_exact_channels(const Record& record, const std::optional<Record>& exact_row, const Logger& logger,
                                  const TAG_FILE_CANDIDATE& format, qsizetype count)
{
    ExactChannels exact;
    // Without an exact row `all_agree` stays true, so a download that never needed one passes the
    // check.
    if (!exact_row || has_old_temperature_log(format))
        return exact;
    // The smaller of the two numbers keeps the index within `Graph_Info`.
    for (int channel = 1; channel <= std::min<int>(stored_channels(format), std::ssize(logger.Graph_Info)); ++channel) {
        const QString column = exact_column(channel);
        // A missing value is no fault: `exact_record` leaves out a channel whose counts are
        // enough.
        if (!logger.Graph_Info[channel - 1].ShowOnGraph || !exact_row->has_value(column))
            continue;
        try {
            if (std::optional<std::vector<float>> values =
                    exact_readings(record.bytes(values_column(format.logger_type, channel)), exact_row->bytes(column),
                                   count, channel_coding(logger, channel))) {
                exact.agreeing.emplace(channel, std::move(*values));
                continue;
            }
        } catch (const Failure&) {
            // Control goes on to the lines below, so an unreadable channel clears `all_agree` as
            // well.
            exact.unreadable = true;
        }
        Append_Log_Line(QString("Checksum Fail, CH%1 exact readings differ from its YData").arg(channel));
        exact.all_agree = false;
    }
    return exact;
}

ExactTexts stored_exact_texts(const Record& logger_row, const std::optional<Record>& exact_row, const Logger& logger,
                              const TAG_FILE_CANDIDATE& format)
{
    const qsizetype count = logger_row.whole("Readings");
    ExactChannels exact = read_exact_channels(logger_row, exact_row, logger, format, count);
    // As the opener would, a save finds such readings failing their check, and carries nothing of them over.
    if (!exact.all_agree)
        throw Failure(database_damaged, program_title, resource_text(store_text::check_failed).arg(exact_table));
    // Fills in from the counts the channels that have no exact text.
    const DEVICE_READINGS readings = decode_readings(logger_row, std::move(exact), logger, format, count);
    ExactTexts texts;
    for (int channel = 1; channel <= std::min<int>(stored_channels(format), std::ssize(logger.Graph_Info)); ++channel) {
        // Each shown channel gets a text, even where the counts were enough, so a merge finds all
        // of them in one form. Hidden channels have no entry.
        if (logger.Graph_Info[channel - 1].ShowOnGraph)
            texts[channel] = Encode_Exact_Hex(readings.channel_values.at(channel - 1));
    }
    return texts;
}

std::optional<Record> exact_row_of(const Database& database, const Logger& logger)
{
    // A file may have no such table, so that is settled before a row is looked for in it.
    if (!database.has_table(exact_table))
        return std::nullopt;
    const std::optional<std::int64_t> id = find_download(database, exact_table, logger);
    return id ? std::optional(database.record(exact_table, *id)) : std::nullopt;
}

// `exact` is taken by value so that its vectors can be moved into the result instead of copied.
DEVICE_READINGS decode_readings(const Record& record, ExactChannels exact, const Logger& logger,
                                const TAG_FILE_CANDIDATE& format, qsizetype count)
{
    // Exact readings that do not agree with the counts, which the user has chosen to open all the same, give way to
    // what the checked string holds; but unreadable ones, as any other unreadable data, are not opened.
    if (exact.unreadable)
        throw Failure(type_mismatch, "Zento", "The stored exact readings are not hexadecimal");
    const LogSummary log = logger.log_summary();
    // This older form keeps its readings in one column, so the channel strings and `exact` play no
    // part.
    if (has_old_temperature_log(format))
        return Decode_Temperature_Log(record.bytes(old_log_column), log.last_reading, count, log.interval_days);

    DEVICE_READINGS readings;
    std::vector<int> shown;
    for (int channel = 1; channel <= stored_channels(format); ++channel) {
        if (logger.Graph_Info[channel - 1].ShowOnGraph)
            shown.push_back(channel);
    }
    // The times and each channel are decoded at once, each on a thread of its own.
    in_parallel(shown.size() + 1, [&](std::size_t part) {
        if (part == shown.size()) {
            readings.reading_dates = Decode_XData(record.bytes(times_column), count, log.issued);
            return;
        }
        const int channel = shown[part];
        std::vector<float>& values = readings.channel_values[channel - 1];
        const auto agreeing = exact.agreeing.find(channel);
        values = agreeing != exact.agreeing.end()
                     ? std::move(agreeing->second)
                     : Decode_YData(record.bytes(values_column(format.logger_type, channel)), count,
                                    channel_coding(logger, channel));
    });
    // With 100 times and channels of 98 and 100 readings, 98 are kept of each. Hidden channels are
    // left out of the minimum, since their empty vectors would bring it to 0.
    std::size_t complete = readings.reading_dates.size();
    for (const int channel : shown)
        complete = std::min(complete, readings.channel_values[channel - 1].size());

    // A damaged download ends where its shortest string does: nothing is made up to fill the rest.
    readings.reading_dates.resize(complete);
    // Taking the smaller size keeps the hidden channels empty, where a plain resize would fill
    // them with zeros.
    for (std::vector<float>& values : readings.channel_values)
        values.resize(std::min(values.size(), complete));
    return readings;
}

void require_same_readings(const DEVICE_READINGS& expected, const DEVICE_READINGS& stored, const Logger& logger,
                           const TAG_FILE_CANDIDATE& format)
{
    const qsizetype count = std::ssize(expected.reading_dates);
    // All times are compared before any reading. The message counts from 1: if 10 are expected and
    // 8 stored, the first one missing is named as 9.
    for (qsizetype index = 0; index < count; ++index) {
        // Times are stored to the second.
        if (index >= std::ssize(stored.reading_dates) ||
            seconds_between(expected.reading_dates[std::size_t(index)], stored.reading_dates[std::size_t(index)]) != 0)
            throw Failure(invalid_argument, program_title, resource_text(time_differs_text).arg(index + 1));
    }
    for (int channel = 1; channel <= std::min<int>(stored_channels(format), std::ssize(logger.Graph_Info)); ++channel) {
        if (!logger.Graph_Info[channel - 1].ShowOnGraph)
            continue;
        const std::vector<float>& wanted = expected.channel_values.at(channel - 1);
        const std::vector<float>& held = stored.channel_values.at(channel - 1);
        for (qsizetype index = 0; index < count; ++index) {
            const float value = wanted.at(std::size_t(index));
            // Spans of one element let `same_readings` compare single values by their bits, so a
            // reading that differs only in its last bit is found.
            if (index < std::ssize(held) &&
                same_readings(std::span(&value, 1), std::span(&held[std::size_t(index)], 1)))
                continue;
            // A dash stands for a reading that the stored channel does not have.
            const QString read_back = index < std::ssize(held) ? reading_text(held[std::size_t(index)]) : QString("-");
            throw Failure(invalid_argument, program_title,
                          resource_text(reading_differs_text)
                              .arg(index + 1)
                              .arg("CH" + QString::number(channel))
                              .arg(read_back, reading_text(value)));
        }
    }
}

} // namespace zento
