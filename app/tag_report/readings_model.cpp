/*
 * Serves the same readings in two forms: as a Qt model for a view, and as a TextTable for output.
 * Both take their cells from text(), so a reading looks alike in each. The marks run parallel to
 * the readings, colour the rows on screen and choose the rows of a selected table.
 */
#include "app/tag_report/readings_model.h"

#include "app/core/local_dates.h"
#include "app/output/tag_texts.h"
#include "app/tag_report/report_texts.h"

#include <QColor>

#include <algorithm>

namespace zento {
namespace {

constexpr QColor marked_background(0xe8, 0xee, 0xf5);

} // namespace

void TagReadingsModel::set_readings(std::vector<TAG_READING> readings, const TAG_INFO& tag)
{
    beginResetModel();
    readings_ = std::move(readings);
    // Keeps one mark for each reading; data() and table() index marked_ by row without a check and
    // rely on equal lengths.
    marked_.assign(readings_.size(), false);
    value_heading_ = value_heading(tag);
    unit_ = shown_unit(tag);
    endResetModel();
}

void TagReadingsModel::toggle_mark(int row)
{
    marked_.at(row).flip();
    // A mark changes only colours, so the view is told to refresh those two roles across the whole
    // row.
    emit dataChanged(index(row, Date), index(row, Alarm), {Qt::ForegroundRole, Qt::BackgroundRole});
}

bool TagReadingsModel::has_marked_rows() const
{
    return std::ranges::find(marked_, true) != marked_.end();
}

TextTable TagReadingsModel::table(bool marked_only) const
{
    std::vector<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (!marked_only || marked_[row])
            rows.push_back(row);
    }
    const QStringList headings{"Index", "Date", "Time", value_heading_, "Alarms"};
    // The function copies the row numbers and headings but reads the cells through this, so the
    // model must outlive the table and keep its readings meanwhile. Row 0 is the heading and is
    // not in the row count. With model rows 4 and 7 marked, table row 1 shows number 5 and row 2
    // shows number 8.
    return {static_cast<int>(rows.size()), ColumnCount + 1, [this, rows, headings](int row, int column) {
                if (row == 0)
                    return headings[column];
                return column == 0 ? QString::number(rows[row - 1] + 1) : text(rows[row - 1], column - 1);
            }};
}

int TagReadingsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(readings_.size());
}

int TagReadingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TagReadingsModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && index.column() == Value)
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    if (role == Qt::ForegroundRole && marked_[index.row()])
        return QColor(Qt::blue);
    if (role == Qt::BackgroundRole && marked_[index.row()])
        return marked_background;
    return {};
}

QVariant TagReadingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Must keep the order of Column, since the section number is the index.
    constexpr const char* keys[ColumnCount] = {"DATE", "TIME", "VALUE", "ALARMS"};
    const QString heading = report_text(keys[section]);
    return section == Value && !unit_.isEmpty() ? heading + " (" + unit_ + ')' : heading;
}

QString TagReadingsModel::text(int row, int column) const
{
    const TAG_READING& reading = readings_[row];
    switch (column) {
    case Date:
        return Format_Local_Date(reading.date, false);
    case Time:
        return format_local_time(reading.date);
    case Value:
        // The marker for an invalid reading is tested on the stored value, before shown_value can
        // convert it into an ordinary-looking number.
        return reading.value == invalid_reading ? report_text("INVALID") : value_text(shown_value(reading));
    default:
        return alarm_text(reading);
    }
}

} // namespace zento
