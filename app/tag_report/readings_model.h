#pragma once

#include "app/loggers/legacy_tag.h"
#include "app/output/text_table.h"

#include <QAbstractTableModel>

#include <vector>

namespace zento {

/// The report's readings: date, time, value and alarm text. Rows can be marked for a selected print.
class TagReadingsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Drops the marks.
    void set_readings(std::vector<TAG_READING> readings, const TAG_INFO& tag);

    void toggle_mark(int row);
    bool has_marked_rows() const;

    /// All readings or the marked ones, each with its number in the whole log in column 0.
    TextTable table(bool marked_only) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    enum Column { Date, Time, Value, Alarm, ColumnCount };

    QString text(int row, int column) const;

    std::vector<TAG_READING> readings_;
    std::vector<bool> marked_;
    QString value_heading_; ///< on paper
    QString unit_;
};

} // namespace zento
