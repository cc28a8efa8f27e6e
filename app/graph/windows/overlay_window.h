#pragma once

#include "app/graph/overlay_data.h"
#include "app/graph/windows/chart_window.h"

namespace zento {

class DeviceGrid;
class TimeShiftFrame;

/// Shows every logger of `Device_Collection`, and takes their readings over. When the graph cannot be built the user
/// is told, the loggers are dropped and the result is false.
bool show_overlay_graph();

/// Several loggers on one time axis, along which each can be shifted. While it is loaded it holds the only copy of the
/// samples, and its loggers must stay in `Device_Collection`.
class frmOverlayGraph : public ChartWindow {
    Q_OBJECT

public:
    frmOverlayGraph();

    DeviceGrid& device_grid() const { return *grid_; }
    TimeShiftFrame& time_shift() const { return *fraTimeShifting; }

    /// Shifts the other loggers so that each starts where the first one's graph does.
    void Time_Align_All_Data_Traces();

private:
    void on_load() override;
    void lay_out();
    void Load_Overlay_Graph();
    void set_title(const QString& title);
    void connect_commands();

    void run_command(GraphCommand command) override;
    void unzoom();
    void offer_picture_exports();
    void print_report();
    void pick_colour(int subset, QPoint position);

    void open_time_shift(int device);
    void close_time_shift();
    void Apply_Device_Time_Offset(int device, const TimeOffset& offset);
    void shift_selected_device(const TimeOffset& offset);
    void Show_Time_Offset_Caption();

    OverlayData data_;
    QString title_;
    DeviceGrid* grid_;
    TimeShiftFrame* fraTimeShifting;
    int Selected_Device_Row = -1; ///< Whose time shift is open, from 0.
};

} // namespace zento
