#pragma once

#include "app/graph/time_offset.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/statistics.h"
#include "platform/chart_scene.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zento {

using Loggers = std::span<const std::unique_ptr<Logger>>;

/// The number of Y axes and of traces over all loggers; neither is less than 1.
int Count_Overlay_Scales(Loggers loggers);
int Count_Overlay_Traces(Loggers loggers);

QColor Get_Overlay_Trace_Color(int trace);

/// A text of the overlay's section of the language file.
QString overlay_text(const QString& key);
/// How the grid and the legend name a logger (from 0) and a channel (from 1).
QString overlay_device_name(int device);
QString overlay_channel_name(int channel);

/// One logger of the overlay.
struct OverlayDevice {
    QString model;
    QString serial_no;
    QString manifest;
    DayNumber file_start = 0;
    std::shared_ptr<const std::vector<DayNumber>> dates;    ///< As loaded: a shift never changes them.
    std::array<std::optional<int>, max_channels> subsets{}; ///< The trace of each channel that is drawn.
    TimeOffset offset = {};

    bool is_shifted() const { return offset.seconds() != 0; }
    double Get_Device_Time_Offset_Days() const { return double(offset.seconds()) / seconds_per_day; }
    DayNumber graph_start() const { return file_start + Get_Device_Time_Offset_Days(); }

    /// The reading nearest to a date of the chart, and the one before it.
    ReadingIndex Get_Device_Reading_Index_From_Date(DayNumber date) const;
};

/// One drawn channel.
struct OverlayTrace {
    int device = 0;  ///< From 0.
    int channel = 0; ///< From 1.
    int axis = 0;    ///< From 0.
    int scale = 0;
    std::shared_ptr<const std::vector<float>> values; ///< In the unit shown.
    QColor colour;

    QString label() const;
};

/// The samples of several loggers, arranged for one chart.
class OverlayData {
public:
    OverlayData() = default;
    /// Takes the readings over, and writes each channel's subset and visibility into its logger. Raises a Failure when
    /// a logger lacks its readings.
    OverlayData(Loggers loggers, std::vector<DEVICE_READINGS> readings);

    bool any_shifted() const;
    /// The trace's value at a date of the chart; beyond its log, the first or the last reading.
    QString read_out(const OverlayTrace& trace, DayNumber date) const;

    std::vector<OverlayDevice> devices;
    std::vector<ChartAxis> axes;
    std::vector<OverlayTrace> traces; ///< By subset: by axis, then logger, then channel.
    int Max_Device_Channels = 0;

private:
    void add_trace(int device, int channel, Graph_Information& info, std::vector<float> readings);
    ChartAxis describe_axis(int axis, Loggers loggers) const;
};

} // namespace zento
