#pragma once

#include "app/store/probe.h"

#include <QAbstractTableModel>

namespace zento {

/// The rows of the record browser, and the user's marks on them.
class DownloadListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Field {
        Mark,
        Model,
        Serial,
        Issued,
        LastReading,
        Alarms,
        TagNumber,
        Descriptor,
        Readings,
        Manifest,
        Path,
        RecordNumber,
        FileVersion,
        FieldCount,
    };

    /// As many as the overlay graph can show.
    static constexpr int most_marks = 32;

    using QAbstractTableModel::QAbstractTableModel;

    /// None of the new rows is marked.
    void set_downloads(std::vector<ListedDownload> downloads);

    void toggle_mark(int row);
    /// In the order shown.
    std::vector<ListedDownload> Get_Marked_Rows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    void marks_changed(int count);

private:
    struct Row {
        ListedDownload download;
        bool marked = false;
    };

    static QString text(const Row& row, int column);
    int marked_count() const;

    std::vector<Row> rows_;
};

} // namespace zento
