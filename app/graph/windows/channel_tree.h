#pragma once

#include "app/graph/channel_statistics.h"
#include "app/graph/graph_data.h"

#include <QTreeWidget>

#include <vector>

class QTimer;

namespace zento {

/// The logger's details, and a row of statistics for each drawn channel. Rows with an alarm flash.
class ChannelTree : public QTreeWidget {
    Q_OBJECT

public:
    /// The lethality has a column only while it is calculated. The alarm state is always the last one.
    enum Column { Name, Description, InputType, Cursor, Maximum, Minimum, Mean, Deviation, Mkt, LethalityValue };

    explicit ChannelTree(QWidget* parent = nullptr);

    void fill(const GraphData& data);
    int alarm_column() const { return columnCount() - 1; }
    /// The height that shows every row.
    int full_height() const;

    /// The text of the logger's row with that key; empty when there is none.
    QString header_text(const QString& key) const { return header_texts_.value(key); }
    QTreeWidgetItem& channel_row(int subset) const { return *channel_rows_.at(subset); }

    void show_statistics(const std::vector<std::optional<StatisticsTexts>>& statistics);
    void show_cursor_value(int subset, std::optional<double> value);
    void show_colour(int subset, const QColor& colour);

signals:
    /// A channel's row was double-clicked; the palette belongs at `global_position`.
    void colour_requested(int subset, QPoint global_position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Setup_Column_Tree_Columns();
    void Add_Channel_Tree_Row(QTreeWidgetItem& channels, const GraphData& data, const GraphTrace& trace);
    void fit_columns();
    void flash_alarms();
    void paint_row(int subset);

    QHash<QString, QString> header_texts_;
    std::vector<QTreeWidgetItem*> channel_rows_;
    std::vector<QColor> colours_;
    std::vector<int> decimals_; /// By subset.
    QTimer* tmrFlashAlarms;
    bool alarms_lit_ = false;
    bool fit_due_ = false;
};

} // namespace zento
