/*
 * Turns times, readings and reader entries into fixed-width upper-case hex text, most significant
 * digit first, and back. The encoders size their text and fill it group by group through
 * `put_hex`; the decoders read groups through `read_hex`, which raises a `Failure` at the first
 * character that is no hex digit. A reading passes through the coding of its channel: an
 * engineering scale is undone before the value becomes a count, and applied again after the count
 * has become a value. Both directions must therefore be given the same coding.
 */
#include "app/store/data_strings.h"

#include "app/core/conversions.h"
#include "app/core/logger_types.h"
#include "app/loggers/vt9000_logger.h"
#include "codecs/scaled_value.h"
#include "platform/crc.h"
#include "platform/encodings.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/input_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace zento {
namespace {

using codecs::full_scale_count;

constexpr qsizetype longest_checked = 32767;
// Decoded humidity is held within these two, so a log never shows exactly 0 or 100.
constexpr float lowest_humidity = 0.004F;
constexpr float highest_humidity = 99.996F;
constexpr float old_log_low_degc = -200;
constexpr float old_log_high_degc = 400;

constexpr int count_digits = 2;
constexpr int reader_name_length = 28;
// One entry takes 8 digits of time and 2 for each of the 28 name characters, 64 in all.
constexpr int reader_entry_digits = time_digits + 2 * reader_name_length;
// The count before the entries has two hex digits, and FF is the most they can say.
constexpr std::size_t most_reader_entries = 255;

[[noreturn]] void refuse(int number, const char* description)
{
    throw Failure(number, "Transfer_YData", description);
}

// Fills from the last digit to the first, taking the low four bits each time. Bits that do not fit
// are dropped without notice, so callers limit the value first.
template <int digits>
void put_hex(std::uint32_t value, char* text)
{
    for (int digit = digits - 1; digit >= 0; --digit, value >>= 4)
        text[digit] = "0123456789ABCDEF"[value & 0xF];
}

constexpr std::uint8_t not_a_digit = 0xFF;
// Both cases are accepted when reading, though the encoders write only capitals.
constexpr auto digit_values = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(not_a_digit);
    for (std::uint8_t value = 0; value < 16; ++value)
        values["0123456789ABCDEF"[value]] = values["0123456789abcdef"[value]] = value;
    return values;
}();

/// The value of each pair of characters that is a hexadecimal byte, and `not_a_byte` for every other pair: the
/// logs are read two digits at a time.
constexpr std::uint16_t not_a_byte = 0xFFFF;
// The first character of a pair is the high byte of the index: "3F" is looked up at 0x3346 and
// gives 0x3F. The table is built at the first call and kept on the heap for the rest of the run.
const std::array<std::uint16_t, 65536>& pair_values()
{
    static const auto values = [] {
        auto table = std::make_unique<std::array<std::uint16_t, 65536>>();
        table->fill(not_a_byte);
        for (unsigned high = 0; high < 256; ++high) {
            for (unsigned low = 0; low < 256; ++low) {
                if (digit_values[high] != not_a_digit && digit_values[low] != not_a_digit)
                    (*table)[high << 8 | low] = std::uint16_t(digit_values[high] << 4 | digit_values[low]);
            }
        }
        return table;
    }();
    return *values;
}

// The caller must make sure that `digits` characters are there, as no length is known here. An
// even width goes by pairs: "01A4" gives 0x01, then 0x01A4, which is 420.
template <int digits>
std::uint32_t read_hex(const char* text)
{
    // A plain char may be signed, and a character above 127 would then give a negative index.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::uint32_t value = 0;
    if constexpr (digits % 2 == 0) {
        const std::array<std::uint16_t, 65536>& pairs = pair_values();
        for (int digit = 0; digit < digits; digit += 2) {
            const std::uint16_t pair = pairs[unsigned(bytes[digit]) << 8 | bytes[digit + 1]];
            if (pair == not_a_byte)
                refuse(type_mismatch, "The stored data is not hexadecimal");
            value = value << 8 | pair;
        }
        return value;
    }
    for (int digit = 0; digit < digits; ++digit) {
        const std::uint8_t digit_value = digit_values[bytes[digit]];
        if (digit_value == not_a_digit)
            refuse(type_mismatch, "The stored data is not hexadecimal");
        value = value << 4 | digit_value;
    }
    return value;
}

// Fewer groups than `readings` are accepted, and more are refused. A part of a group at the end is
// ignored: 10 characters at 4 digits each give 2 values.
template <int digits, typename Convert>
auto decode_groups(QByteArrayView text, qsizetype readings, Convert convert)
{
    const qsizetype groups = text.size() / digits;
    if (groups > readings)
        refuse(subscript_out_of_range, "The stored data is longer than its number of readings");

    std::vector<decltype(convert(0U))> values(static_cast<std::size_t>(groups));
    const char* group = text.data();
    for (auto& value : values) {
        value = convert(read_hex<digits>(group));
        group += digits;
    }
    return values;
}

bool has_range(const ChannelCoding& coding)
{
    return codecs::Has_Scaled_Range(inputs::All_Input_Types{coding.input_type},
                                    inputs::All_Input_Linearisation{coding.lin});
}

/// The counts of an input type without a range, such as the frequency or one that is not known, are kept as they are.
float value_of_count(int count, const ChannelCoding& coding)
{
    if (!has_range(coding))
        return static_cast<float>(count);
    return codecs::ScaledIntegerToSingle(count, inputs::All_Input_Types{coding.input_type},
                                         inputs::All_Input_Linearisation{coding.lin});
}

/// Midway between the two meanings of a count lies the count itself less 2^31.
double seconds_of_count(std::uint32_t count, double issued_seconds)
{
    // Example: the count FFFFFFFF is 4294967295. With an issue time in 2024, some 760 million
    // seconds after 2000, it lies past the midpoint and is read as -1, one second before 2000.
    constexpr double half_range = 2147483648.0;
    const bool before_2000 = count >= half_range && issued_seconds < count - half_range;
    return before_2000 ? count - 2 * half_range : count;
}

} // namespace

std::int32_t Calc_CRC16(QByteArrayView text)
{
    // The format gives a longer text the check 0, and its readers compute and accept the same.
    return text.size() > longest_checked ? 0 : crc16(text);
}

bool passes_check(QByteArrayView text, std::int32_t stored)
{
    return stored == Calc_CRC16(text) || (text.size() > longest_checked && stored == crc16(text));
}

ChannelCoding channel_coding(const Logger& logger, int channel)
{
    // Such readings are stored over this input's range of -110 to 110.
    if (logger.kept_over_own_range())
        return {inputs::VOLTAGE_0_100mV, inputs::LINEAR};

    // Channels count from 1 and the vector from 0; `at` throws for a channel that the logger does
    // not have.
    const Graph_Information& info = logger.Graph_Info.at(static_cast<std::size_t>(channel - 1));
    const int input_type = channel == frequency_channel ? inputs::FREQUENCY : info.InputType;
    return {input_type, info.lin, engineering_scale(logger, channel)};
}

bool is_known(const ChannelCoding& coding)
{
    return coding.input_type == inputs::FREQUENCY || has_range(coding);
}

QByteArray Encode_XData_Hex(std::span<const DayNumber> times)
{
    QByteArray text(std::ssize(times) * time_digits, Qt::Uninitialized);
    char* group = text.data();
    for (const DayNumber time : times) {
        const double seconds = std::nearbyint((time - epoch_2000) * seconds_per_day);
        // Written as a negated test so that a time that is not a number, which fails every
        // comparison, is refused too.
        if (!(seconds >= std::numeric_limits<std::int32_t>::min() &&
              seconds <= std::numeric_limits<std::uint32_t>::max()))
            refuse(overflow, "A sample time cannot be stored");
        // The step through a signed 64-bit integer matters for times before 2000: converting a
        // negative double straight to an unsigned type is undefined, while this way -1 becomes
        // FFFFFFFF.
        put_hex<time_digits>(static_cast<std::uint32_t>(static_cast<std::int64_t>(seconds)), group);
        group += time_digits;
    }
    return text;
}

EncodedValues Encode_YData_Hex(std::span<const float> values, const ChannelCoding& coding)
{
    // The control gives 0 for a value that is very far out, so such a value is first brought nearer.
    const float lowest = value_of_count(0, coding);
    // For an input type without a range the limits are the counts themselves, 0 and
    // `full_scale_count`.
    const float highest = value_of_count(full_scale_count, coding);
    const float margin = highest - lowest;

    EncodedValues encoded{QByteArray(std::ssize(values) * value_digits, Qt::Uninitialized)};
    char* group = encoded.text.data();
    for (float value : values) {
        if (std::isnan(value))
            refuse(type_mismatch, "A reading is not a number");
        // Comes before the range test, because the limits are in the units of the input and not in
        // those of the engineering scale. Without a known range the scale is left out, here as in
        // `Decode_YData`.
        if (coding.scale && is_known(coding))
            value = Scale_Engineering_To_Electrical(*coding.scale, value);

        // Example for an unscaled range of -110 to 110: the margin is 220, so 120 is merely
        // limited, while 400 lies beyond 330 and is also counted as far out.
        const bool near = value >= lowest - margin && value <= highest + margin;
        encoded.far_out += !near;
        const int count = codecs::SingleToScaledInteger(std::clamp(value, lowest - margin, highest + margin),
                                                        inputs::All_Input_Types{coding.input_type},
                                                        inputs::All_Input_Linearisation{coding.lin});
        const int stored = std::clamp(count, 0, full_scale_count);
        encoded.limited += stored != count;
        put_hex<value_digits>(static_cast<std::uint32_t>(stored), group);
        group += value_digits;
    }
    return encoded;
}

QByteArray Encode_Reader_Log_Hex(std::span<const ReaderLogClass> entries)
{
    if (entries.size() > most_reader_entries)
        refuse(overflow, "The reader log is too long");

    QByteArray text(count_digits, '0');
    put_hex<count_digits>(static_cast<std::uint32_t>(entries.size()), text.data());
    for (const ReaderLogClass& entry : entries) {
        QByteArray time(time_digits, '0');
        put_hex<time_digits>(static_cast<std::uint32_t>(seconds_between(epoch_2005, entry.nDate)), time.data());
        // Of a name that is too long the last 28 characters are kept; a shorter one is filled up
        // with spaces in front, so that all entries have the same width.
        const QByteArray name = to_windows_1252(entry.nName.trimmed()).right(reader_name_length);
        text += time + name.rightJustified(reader_name_length, ' ').toHex().toUpper();
    }
    return text;
}

double seconds_of_time_count(std::uint32_t count, DayNumber issued)
{
    return seconds_of_count(count, (issued - epoch_2000) * seconds_per_day);
}

std::vector<DayNumber> Decode_XData(QByteArrayView text, qsizetype readings, DayNumber issued)
{
    const double issued_seconds = (issued - epoch_2000) * seconds_per_day;
    return decode_groups<time_digits>(text, readings, [=](std::uint32_t count) {
        return add_seconds(epoch_2000, seconds_of_count(count, issued_seconds));
    });
}

std::vector<float> Decode_YData(QByteArrayView text, qsizetype readings, const ChannelCoding& coding)
{
    // A log holds far fewer distinct counts than readings, so each is converted once.
    std::vector<float> values_of_counts(full_scale_count + 1);
    // Zero can be a real value, so a separate flag tells which counts have been converted.
    std::vector<std::uint8_t> converted(full_scale_count + 1);
    return decode_groups<value_digits>(text, readings, [&](std::uint32_t count) {
        if (converted[count])
            return values_of_counts[count];
        float value = value_of_count(static_cast<int>(count), coding);
        // The limits apply to the humidity itself, so they come before any engineering scale.
        if (coding.input_type == inputs::HUMIDITY)
            value = std::clamp(value, lowest_humidity, highest_humidity);
        if (coding.scale && is_known(coding))
            value = Scale_Electrical_To_Engineering(*coding.scale, value);
        converted[count] = true;
        return values_of_counts[count] = value;
    });
}

std::vector<ReaderLogClass> Decode_Reader_Log(QByteArrayView text)
{
    // A text too short even for the count gets -1, so one test refuses both cases. A count of 2
    // needs 2 + 2 * 64 = 130 characters; anything after them is ignored.
    const qsizetype count = text.size() < count_digits ? -1 : qsizetype{read_hex<count_digits>(text.data())};
    if (count < 0 || text.size() < count_digits + count * reader_entry_digits)
        refuse(subscript_out_of_range, "The stored reader log is incomplete");

    std::vector<ReaderLogClass> entries;
    for (qsizetype index = 0; index < count; ++index) {
        const char* entry = text.data() + count_digits + index * reader_entry_digits;
        QByteArray name;
        for (int digit = time_digits; digit < reader_entry_digits; digit += 2)
            name += static_cast<char>(read_hex<2>(entry + digit));
        // Read as signed, so FFFFFFFF is one second before 2005. Sample times differ: they count
        // from 2000, and the issue time decides what their top bit means.
        const auto seconds = static_cast<std::int32_t>(read_hex<time_digits>(entry));
        entries.push_back({add_seconds(epoch_2005, seconds), from_windows_1252(name)});
    }
    return entries;
}

DEVICE_READINGS Decode_Temperature_Log(QByteArrayView text, DayNumber end_time, qsizetype readings,
                                       double interval_days)
{
    DEVICE_READINGS log;
    log.channel_values[0] = decode_groups<value_digits>(text, readings, [](std::uint32_t code) {
        return Scale_16Bit_Code(static_cast<int>(code), old_log_low_degc, old_log_high_degc);
    });
    // Times are counted from `readings`, not from the number of values decoded. With 5 readings
    // the value at index 4 falls on `end_time`; if the text holds only 3, the last of them falls
    // two intervals earlier.
    for (qsizetype index = 0; index < std::ssize(log.channel_values[0]); ++index)
        log.reading_dates.push_back(end_time - static_cast<double>(readings - 1 - index) * interval_days);
    return log;
}

} // namespace zento
