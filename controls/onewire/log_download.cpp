#include "controls/onewire/log_download.h"

#include <algorithm>

namespace zento::onewire {
namespace {

/// Readings by their number in the mission.
struct Span {
    int first;
    int end;
};

int pages_for(const LogChannel& channel, int readings)
{
    return (readings * channel.reading_size + page_size - 1) / page_size;
}

/// A running logger goes on writing during the download. What it may have overwritten meanwhile is left out, since
/// there is no telling whether the old or the new reading was fetched.
Span trustworthy_span(const ButtonStatus& before, const ButtonStatus& after)
{
    if (!before.mission.Rollover)
        return {0, std::min(before.readings_taken, before.log_capacity)};
    return {std::clamp(after.readings_taken - before.log_capacity, 0, before.readings_taken), before.readings_taken};
}

std::vector<double> values(const LogChannel& channel, QByteArrayView log, Span span, int capacity)
{
    std::vector<double> result;
    for (int number = span.first; number < span.end && channel.reading_size > 0; ++number)
        result.push_back(
            channel.value(log.sliced(qsizetype{number % capacity} * channel.reading_size, channel.reading_size)));
    return result;
}

/// Each humidity was measured at the same wake-up as the temperature of the same number. Without temperatures there
/// is nothing to correct it for.
void compensate(std::vector<double>& humidities, const std::vector<double>& temperatures, const LogLayout& layout)
{
    if (!layout.compensated_humidity || temperatures.size() != humidities.size())
        return;
    for (std::size_t index = 0; index < humidities.size(); ++index)
        humidities[index] = layout.compensated_humidity(humidities[index], temperatures[index]);
}

/// The user's calibration comes after the chip's own corrections.
std::vector<float> calibrated(const std::vector<double>& values, double gain, double offset)
{
    std::vector<float> result;
    result.reserve(values.size());
    for (const double value : values)
        result.push_back(float(gain * value + offset));
    return result;
}

} // namespace

ButtonLog download_log(Chip& chip, ButtonMemory& memory, const BUTTON_CAL& calibration, ButtonStatus& status,
                       const DownloadProgress& progress)
{
    status = chip.read_status();
    const int stored = std::min(status.readings_taken, status.log_capacity);
    if (stored == 0)
        return {};
    if (status.mission_stamp == 0 || status.mission.SampleRate == 0)
        throw BusFault{DS_PAGE_READ_FAILED, "The status page holds no start time or interval for the readings"};

    const LogLayout layout = chip.read_layout(status);
    const int page_count = pages_for(layout.temperature, stored) + pages_for(layout.humidity, stored);
    int pages_read = 0;
    const auto read_channel = [&](const LogChannel& channel) {
        return memory.read_pages(channel.address, pages_for(channel, stored),
                                 [&] { progress(++pages_read, page_count); });
    };
    const QByteArray temperatures = read_channel(layout.temperature);
    const QByteArray humidities = read_channel(layout.humidity);

    const ButtonStatus after = chip.read_status();
    if (after.mission_stamp != status.mission_stamp || after.readings_taken < status.readings_taken)
        throw BusFault{DS_MISSION_CHANGED, "The logger was cleared during the download"};

    const Span span = trustworthy_span(status, after);
    const std::vector<double> degrees = values(layout.temperature, temperatures, span, status.log_capacity);
    std::vector<double> percents = values(layout.humidity, humidities, span, status.log_capacity);
    compensate(percents, degrees, layout);
    return {
        .first_reading = add_seconds(status.mission_stamp, double(span.first) * status.mission.SampleRate),
        .rolled_over = span.first > 0,
        .temperature = calibrated(degrees, calibration.Temperature_Gain, calibration.Temperature_Offset),
        .humidity = calibrated(percents, calibration.Humidity_Gain, calibration.Humidity_Offset),
    };
}

} // namespace zento::onewire
