/*
 * Arranges the readings of several loggers as devices, axes and traces for one chart. The
 * constructor takes over the dates and values, groups the shown channels by axis and numbers the
 * traces in that order; the trace number also picks the colour and is written back to the logger.
 * Dates stay as loaded, and a device's time offset is applied when a chart date is looked up.
 * Devices must therefore exist before their traces, and an axis is described only after its traces
 * are in.
 */
#include "app/graph/overlay_data.h"

#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/loggers/channel_scaling.h"
#include "app/output/output_texts.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>

namespace zento {
namespace {

constexpr char section[] = "OVERLAY_GRAPH";
constexpr double same_moment = 0.005 / seconds_per_day; // Day numbers do not hold whole seconds exactly.

struct ChannelPlace {
    int device;
    int channel;
};

int channel_count(const Logger& logger)
{
    // The limit keeps channel numbers within the subsets array of OverlayDevice, which has
    // max_channels places.
    return std::min(int(logger.Graph_Info.size()), max_channels);
}

void reset_hidden_channels(Logger& logger)
{
    for (int channel = 1; channel <= channel_count(logger); ++channel) {
        Graph_Information& info = logger.Graph_Info[channel - 1];
        // A channel that was not recorded is always hidden. A recorded one stays hidden only if it
        // was hidden before and is not marked for the graph, so ShowOnGraph overrides an earlier
        // HIDE.
        info.HIDE = !logger.records_channel(channel) || (info.HIDE && !info.ShowOnGraph);
    }
}

DayNumber start_of(const Logger& logger)
{
    const LogSummary log = logger.log_summary();
    return add_seconds(log.started, log.start_delay_seconds);
}

OverlayDevice describe_device(const Logger& logger, std::vector<DayNumber> dates)
{
    return {.model = Get_Branded_Model_Name(logger.TypeString).trimmed().toUpper(),
            .serial_no = Remove_Nul_Chars(logger.Serial_No).toUpper(),
            .manifest = Remove_Nul_Chars(logger.UserManifestText).simplified(),
            .file_start = start_of(logger),
            .dates = std::make_shared<std::vector<DayNumber>>(std::move(dates))};
}

/// Channels that name no axis share a last one.
std::map<int, std::vector<ChannelPlace>> shown_channels_by_axis(Loggers loggers)
{
    std::map<int, std::vector<ChannelPlace>> by_axis;
    for (int device = 0; device < std::ssize(loggers); ++device) {
        for (int channel = 1; channel <= channel_count(*loggers[device]); ++channel) {
            const Graph_Information& info = loggers[device]->Graph_Info[channel - 1];
            // The largest int as key makes the channels without an axis sort last in the map.
            // Within an axis the loops leave the channels ordered by logger and then by channel.
            if (info.ShowOnGraph && has_known_input_type(*loggers[device], channel))
                by_axis[info.YaxisIndex > 0 ? info.YaxisIndex : std::numeric_limits<int>::max()].push_back(
                    {device, channel});
        }
    }
    return by_axis;
}

int read_out_decimals(int scale)
{
    return scale == scale_temperature || scale == scale_absolute_humidity ? 2 : scale == scale_humidity ? 1 : 5;
}

} // namespace

int Count_Overlay_Scales(Loggers loggers)
{
    // Takes the highest axis index found in the channels, whether they are shown or not, and
    // starts at 1 for loggers that name no axis.
    int axes = 1;
    for (const auto& logger : loggers) {
        for (const Graph_Information& channel : logger->Graph_Info)
            axes = std::max(axes, channel.YaxisIndex);
    }
    return axes;
}

int Count_Overlay_Traces(Loggers loggers)
{
    int traces = 0;
    for (const auto& logger : loggers)
        traces += int(std::ranges::count(logger->Graph_Info, true, &Graph_Information::ShowOnGraph));
    return std::max(1, traces);
}

QColor Get_Overlay_Trace_Color(int trace)
{
    constexpr std::array<QRgb, 32> colours{0x0000FF, 0xFF4D00, 0x4D994D, 0x990000, 0xCC4DFF, 0x4D00FF,
                                           0x004DCC, 0xCC9900, 0x004D00, 0x4D0000, 0x0099FF, 0x99994D,
                                           0xFF0099, 0x4D4D4D, 0x000000, 0xCC4D4D}; // The other half is black.
    // Colours repeat after 32 traces, so trace 32 is blue like trace 0. QColor ignores the alpha
    // part of a QRgb, so these values are opaque although their top byte is zero.
    return QColor(colours[trace % colours.size()]);
}

QString overlay_text(const QString& key)
{
    return language_text(section, key);
}

QString overlay_device_name(int device)
{
    // Devices count from 0 in the code and from 1 on screen; channels already count from 1.
    return overlay_text("DEVICE") + QString::number(device + 1);
}

QString overlay_channel_name(int channel)
{
    return overlay_text("CHANNEL") + QString::number(channel);
}

ReadingIndex OverlayDevice::Get_Device_Reading_Index_From_Date(DayNumber date) const
{
    // A positive offset moves the logger to the right on the chart, so it is subtracted to get
    // back to the logger's own time.
    const DayNumber own_date = date - Get_Device_Time_Offset_Days();
    const auto [before, after] = Get_Reading_Index_From_Date(*dates, own_date);
    // A date exactly halfway goes to the earlier reading. With readings 4 and 5 around the date,
    // the result is {3, 4} up to the midpoint and {4, 5} beyond it; reading 0 gives {0, 0}.
    const int nearest = before < after && own_date <= ((*dates)[before] + (*dates)[after]) / 2 ? before : after;
    return {std::max(nearest - 1, 0), nearest};
}

QString OverlayTrace::label() const
{
    return overlay_device_name(device) + '-' + overlay_channel_name(channel);
}

OverlayData::OverlayData(Loggers loggers, std::vector<DEVICE_READINGS> readings)
{
    if (loggers.empty() || readings.size() < loggers.size())
        throw Failure(subscript_out_of_range, "Overlay", "There are no readings to show");

    for (std::size_t i = 0; i < loggers.size(); ++i) {
        reset_hidden_channels(*loggers[i]);
        devices.push_back(describe_device(*loggers[i], std::move(readings[i].reading_dates)));
        Max_Device_Channels = std::max(Max_Device_Channels, channel_count(*loggers[i]));
    }
    // The map may have gaps in its keys, but the axes are numbered without any: the keys 1, 3 and
    // the shared last one become axes 0, 1 and 2.
    for (const auto& [index, places] : shown_channels_by_axis(loggers)) {
        // Each channel occurs once in the map, so its values can be moved out here.
        for (const auto [device, channel] : places)
            add_trace(device, channel, loggers[device]->Graph_Info[channel - 1],
                      std::move(readings[device].channel_values[channel - 1]));
        // This must follow the loop above: add_trace uses the current number of axes as the index
        // of the axis being filled, and describe_axis searches for the traces that carry it.
        axes.push_back(describe_axis(int(axes.size()), loggers));
    }
}

void OverlayData::add_trace(int device, int channel, Graph_Information& info, std::vector<float> readings)
{
    OverlayDevice& owner = devices[device];
    if (readings.size() < owner.dates->size())
        throw Failure(subscript_out_of_range, "Overlay",
                      QString("Readings of channel %1 of %2 are missing").arg(channel).arg(owner.serial_no));
    // Surplus values are cut off, so that a value and its date share one index and read_out can
    // take the same part of both.
    readings.resize(owner.dates->size());

    // The number is taken before the trace is appended, which makes it the trace's index in the
    // list. The device and the logger both keep it.
    owner.subsets[channel - 1] = info.SubSet = int(traces.size());
    traces.push_back({device, channel, int(axes.size()), info.GraphScale,
                      std::make_shared<std::vector<float>>(trace_values(info.GraphScale, readings)),
                      Get_Overlay_Trace_Color(info.SubSet)});
}

// Loggers may put different quantities on one axis. Its title then names them all, and its range cuts none off.
ChartAxis OverlayData::describe_axis(int axis, Loggers loggers) const
{
    QStringList titles;
    std::optional<ChartRange> range;
    bool fixed = true;
    for (const OverlayTrace& trace : traces) {
        if (trace.axis != axis)
            continue;
        titles << Get_Axis_Title_Text(loggers[trace.device]->Graph_Info[trace.channel - 1], section);
        // Once one trace has no fixed range, the rest are no longer asked and the axis gets none,
        // whatever range was gathered before. Otherwise the ranges are joined: 0 to 50 and -20 to
        // 30 give -20 to 50.
        const auto wanted = fixed ? fixed_axis_range(trace.scale, extremes_of(*trace.values)) : std::nullopt;
        fixed = wanted.has_value();
        if (wanted)
            range = range ? range->united(*wanted) : wanted;
    }
    titles.removeDuplicates();
    return {titles.join(" / "), fixed ? range : std::nullopt};
}

bool OverlayData::any_shifted() const
{
    return std::ranges::any_of(devices, &OverlayDevice::is_shifted);
}

QString OverlayData::read_out(const OverlayTrace& trace, DayNumber date) const
{
    const OverlayDevice& device = devices[trace.device];
    if (device.dates->empty())
        return {};
    // Outside its record a logger has no reading to show, however near its first or last one lies.
    const DayNumber moment = date - device.Get_Device_Time_Offset_Days();
    // The tolerance lets a date that misses the first or last reading by a rounding error, up to
    // 0.005 seconds, still show a value.
    if (moment < device.dates->front() - same_moment || moment > device.dates->back() + same_moment)
        return {};
    const auto [previous, index] = device.Get_Device_Reading_Index_From_Date(date);
    // Two readings are normally passed on, but just one when the nearest is the first.
    const int count = index - previous + 1;
    const auto value = Trace_Value_At_Date(std::span(*device.dates).subspan(previous, count),
                                           std::span(*trace.values).subspan(previous, count), moment);
    return value_text(value, read_out_decimals(trace.scale));
}

} // namespace zento
