#pragma once

#include "platform/dates.h"

#include <QStringList>
#include <QTableView>

namespace zento {

class OverlayData;

/// The overlay's list of loggers: a row for each, with a cell for each channel in the colour of its trace.
class DeviceGrid : public QTableView {
    Q_OBJECT

public:
    /// The other channels follow the first; the manifest comes last.
    enum Column { Device, Type, Serial, FileStart, GraphStart, Channel1 };

    /// The data must outlive the grid's use of it.
    DeviceGrid(const OverlayData& overlay, QWidget* parent);

    /// Builds the rows and columns, once the data is loaded.
    void Fill_Device_Grid();
    /// Shows a logger's start and colours again after a change.
    void refresh(int device);
    /// Shows each channel's value at a date of the chart.
    void show_values_at(DayNumber date);
    /// Shows the button of the logger whose time shift is open as pressed; -1 for none.
    void press_graph_start(int device);

    /// The texts before the channels.
    QStringList legend_headings() const;
    QStringList legend_cells(int device) const;
    /// The height that shows every row.
    int full_height() const;

signals:
    void shift_requested(int device);
    void colour_requested(int subset, QPoint position);

private:
    class Model;
    class ButtonCells;

    void size_columns();
    void cell_clicked(const QModelIndex& cell);

    const OverlayData& overlay_;
    Model* model_ = nullptr;
    ButtonCells* buttons_;
};

} // namespace zento
