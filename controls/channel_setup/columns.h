#pragma once

#include <QGridLayout>

namespace zento::channel_setup {

enum class Column {
    Channel,
    Display,
    Name,
    InputType,
    Linearisation,
    Scaling,
    ScaleLow,
    ScaleHigh,
    Units,
    Symbol,
    Calculator,
    Trigger,
    TriggerLow,
    TriggerHigh,
    Alarm,
    AlarmLow,
    AlarmHigh,
    AlarmPeriod,
};

/// The columns of a channel row. They keep their widths whatever is hidden, so that rows, and the titles that a host
/// lays out in a grid of its own, line up. It gives its widget the narrow font that the widths are made for.
class ColumnGrid : public QGridLayout {
public:
    explicit ColumnGrid(QWidget* widget);

    /// Lets the widget fill the columns from `first` to `last`.
    void fill(QWidget* widget, Column first, Column last, int line = 0);
    void fill(QWidget* widget, Column column) { fill(widget, column, column); }
    void centre(QWidget* widget, Column column);
};

} // namespace zento::channel_setup
