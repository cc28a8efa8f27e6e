#pragma once

#include "app/loggers/channel_scaling.h"
#include "app/loggers/device_collection.h"

#include <QByteArray>

#include <span>

/// The hex texts in which a tag file keeps the bulk of a download. Whatever cannot be encoded or decoded raises a
/// `Failure`, and a decoder returns only the samples that the text holds.
namespace zento {

inline constexpr int time_digits = 8;
inline constexpr int value_digits = 4;

/// The check value of a stored text: 0 for a text of more than 32,767 characters, which the encrypted file's own page
/// checks cover.
std::int32_t Calc_CRC16(QByteArrayView text);

/// Whether a stored text matches its stored check. A long text passes with 0 and also with its real CRC, which
/// some files hold.
bool passes_check(QByteArrayView text, std::int32_t stored);

/// How the values of one channel become 16-bit counts.
struct ChannelCoding {
    int input_type = 0;
    int lin = 0;
    std::optional<EngineeringScale> scale = {};
};

/// The coding of a logger's channel, counted from 1.
ChannelCoding channel_coding(const Logger& logger, int channel);

/// False for an input type that has no range, so that its counts stand for no values.
bool is_known(const ChannelCoding& coding);

struct EncodedValues {
    QByteArray text;
    int limited = 0; ///< how many values lay outside the range of the counts, and are stored as its nearest end
    /// How many of those lay further beyond an end than the range is wide, or were infinite: their count does not
    /// stand for them.
    int far_out = 0;
};

QByteArray Encode_XData_Hex(std::span<const DayNumber> times);
/// Temperatures are in degrees Celsius.
EncodedValues Encode_YData_Hex(std::span<const float> values, const ChannelCoding& coding);
QByteArray Encode_Reader_Log_Hex(std::span<const ReaderLogClass> entries);

/// At most `readings` times. A count with its top bit set is a time before 2000 or one after 2067: whichever lies
/// nearer to `issued`.
std::vector<DayNumber> Decode_XData(QByteArrayView text, qsizetype readings, DayNumber issued);
/// The seconds since 2000 of one stored time count, as `Decode_XData` reads it.
double seconds_of_time_count(std::uint32_t count, DayNumber issued);
std::vector<float> Decode_YData(QByteArrayView text, qsizetype readings, const ChannelCoding& coding);
std::vector<ReaderLogClass> Decode_Reader_Log(QByteArrayView text);

/// The log of a version-2 1-Wire file, whose times count back from its last reading.
DEVICE_READINGS Decode_Temperature_Log(QByteArrayView text, DayNumber end_time, qsizetype readings,
                                       double interval_days);

} // namespace zento
