#pragma once

#include "app/store/windows/download_list_model.h"

#include <QTableView>

#include <array>

namespace zento {

/// The record browser's grid: a click in the first column marks a row, and one on a heading sorts. It remembers the
/// column widths that the user sets.
class DownloadGrid : public QTableView {
    Q_OBJECT

public:
    DownloadGrid();

    DownloadListModel& downloads() const { return *downloads_; }

    /// Shows new rows, at first with the newest download on top and afterwards in the order last chosen.
    void set_downloads(std::vector<ListedDownload> downloads);

    void SaveGridWidths();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sort_by(int column, Qt::SortOrder order);
    void set_column_widths();

    DownloadListModel* downloads_;
    int sort_column_ = DownloadListModel::Issued;
    Qt::SortOrder sort_order_ = Qt::DescendingOrder;
    bool next_sort_ascends_ = false;
    /// As last set or saved; a column that differs has been dragged.
    std::array<int, DownloadListModel::FieldCount> known_widths_{};
};

} // namespace zento
