#pragma once

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace zento {

struct TAG_INFO;

/// The families of legacy logs, which differ in how their bytes stand for values.
enum class LogFormat { VT450_Mk1, Temperature, Thermistor, CurrentLoop, Voltage1V, Voltage10V };

/// What the tag measured at each reading, oldest first: degrees Celsius, milliamps or volts. Nothing for a reading
/// that the tag marked as invalid.
using DecodedLog = std::vector<std::optional<double>>;

/// Turns the raw log of a legacy tag into values.
class LogDecoder {
public:
    virtual ~LogDecoder() = default;

    /// Nothing when it does not know the format.
    virtual std::optional<DecodedLog> decode(LogFormat format, const TAG_INFO& tag, QByteArrayView raw_log) const = 0;
};

/// The decoder in force. The one that ships knows no format: the encodings of these logs are not documented, and a
/// guess would invent readings.
const LogDecoder& log_decoder();

/// Null brings the shipped decoder back.
void set_log_decoder(const LogDecoder* decoder);

} // namespace zento
