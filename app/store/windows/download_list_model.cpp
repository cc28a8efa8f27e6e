/*
 * Holds the rows of the record browser with their marks and turns them into cell texts, colours,
 * headings and a sort order. The view reads through data() and headerData(). number_in() decides
 * which columns are numeric, and both text() and sort() rely on it. A mark is kept in the same Row
 * as its download, so it moves along when rows are sorted and vanishes when they are replaced.
 * Changes in marks are announced through marks_changed.
 */
#include "app/store/windows/download_list_model.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"

#include <QCollator>
#include <QColor>

#include <algorithm>

namespace zento {
namespace {

constexpr int low_alarm_text = 1573;
constexpr int high_alarm_text = 1574;
constexpr int both_alarms_text = 1575;
constexpr int unknown_alarm_text = 1576;

using Field = DownloadListModel::Field;

constexpr int type_heading = 916;
constexpr int serial_heading = 917;
constexpr int issued_heading = 918;
constexpr int last_reading_heading = 919;
constexpr int alarms_heading = 920;
constexpr int tag_number_heading = 921;
constexpr int descriptor_heading = 1582;
constexpr int readings_heading = 923;
constexpr int manifest_heading = 924;
constexpr int file_name_heading = 925;
constexpr int record_number_heading = 926;

/// The resource texts of the headings from `Model` to `RecordNumber`.
constexpr int heading_texts[] = {type_heading,     serial_heading,     issued_heading,       last_reading_heading,
                                 alarms_heading,   tag_number_heading, descriptor_heading,   readings_heading,
                                 manifest_heading, file_name_heading,  record_number_heading};

QString alarm_text(ListedAlarm alarm)
{
    // There is no default case, so a compiler can warn when a ListedAlarm value is added but not
    // handled. None falls out of the switch and gives an empty text.
    switch (alarm) {
    case ListedAlarm::None:
        break;
    case ListedAlarm::Low:
        return resource_text(low_alarm_text);
    case ListedAlarm::High:
        return resource_text(high_alarm_text);
    case ListedAlarm::LowAndHigh:
        return resource_text(both_alarms_text);
    case ListedAlarm::Unknown:
        return resource_text(unknown_alarm_text);
    case ListedAlarm::Occurred:
        return language_text("FILE_OPEN", "ALARM_OCCURED");
    }
    return {};
}

/// What a column of dates or counts is sorted by; nothing for a column of texts.
std::optional<double> number_in(const ListedDownload& download, int column)
{
    // A new column of numbers must be added here. Otherwise it is sorted through text(), whose
    // default case would show it as 0.
    switch (column) {
    case Field::Issued:
        return download.issued;
    case Field::LastReading:
        return download.last_reading;
    case Field::Readings:
        return download.readings;
    case Field::RecordNumber:
        return download.record_number;
    case Field::FileVersion:
        return download.file_version;
    default:
        return std::nullopt;
    }
}

} // namespace

void DownloadListModel::set_downloads(std::vector<ListedDownload> downloads)
{
    beginResetModel();
    rows_.clear();
    for (ListedDownload& download : downloads)
        rows_.push_back({std::move(download)});
    endResetModel();
    // The marks went with the old rows, so listeners are told that none is left.
    emit marks_changed(0);
}

int DownloadListModel::marked_count() const
{
    return static_cast<int>(std::ranges::count_if(rows_, &Row::marked));
}

void DownloadListModel::toggle_mark(int row)
{
    bool& marked = rows_.at(row).marked;
    // Taking a mark off always works. Setting one needs a free place: with 31 marked the row
    // becomes the 32nd, with 32 marked it stays unmarked. The count is taken before this row
    // changes.
    marked = !marked && marked_count() < most_marks;
    emit dataChanged(index(row, Mark), index(row, Mark));
    // Sent even when the limit refused the mark, with the count unchanged.
    emit marks_changed(marked_count());
}

std::vector<ListedDownload> DownloadListModel::Get_Marked_Rows() const
{
    std::vector<ListedDownload> marked;
    for (const Row& row : rows_) {
        if (row.marked)
            marked.push_back(row.download);
    }
    // These are copies, so they stay valid when the model gets new rows or another order.
    return marked;
}

int DownloadListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows beneath its cells, so any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DownloadListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QString DownloadListModel::text(const Row& row, int column)
{
    const ListedDownload& download = row.download;
    switch (column) {
    case Mark:
        return row.marked ? "X" : " ";
    case Model:
        return download.model;
    case Serial:
        return download.serial_no;
    case Issued:
    case LastReading:
        // The optional can be read without a test because number_in() has a value for both of
        // these columns.
        return Format_Local_Date(*number_in(download, column), true);
    case Alarms:
        return alarm_text(download.alarm);
    case TagNumber:
        return download.tag_no;
    case Descriptor:
        return download.descriptor;
    case Manifest:
        return download.user_manifest;
    case Path:
        return download.path;
    default:
        // Readings, RecordNumber and FileVersion end up here. The format has no decimals, so 1200
        // is shown as 1200 and not in exponent form.
        return QString::number(number_in(download, column).value_or(0), 'f', 0);
    }
}

QVariant DownloadListModel::data(const QModelIndex& index, int role) const
{
    const Row& row = rows_.at(index.row());
    // These columns can be cut short in the grid, so their full text is offered as a tooltip as
    // well.
    const bool may_be_long = index.column() == Descriptor || index.column() == Manifest || index.column() == Path;
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && may_be_long))
        return text(row, index.column());
    if (role == Qt::TextAlignmentRole && index.column() == Mark)
        return Qt::AlignCenter;
    // Applies to the whole Alarms column; a row without an alarm has no text there to colour.
    if (role == Qt::ForegroundRole && index.column() == Alarms)
        return QColor(row.download.alarm == ListedAlarm::Unknown ? Qt::blue : Qt::red);
    return {};
}

QVariant DownloadListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // The combined flags are passed as an int because a QVariant is expected.
    if (role == Qt::TextAlignmentRole)
        return (Qt::AlignVCenter | (section == Mark ? Qt::AlignHCenter : Qt::AlignLeft)).toInt();
    if (role != Qt::DisplayRole)
        return {};
    if (section == Mark)
        return language_text("FILE_OPEN", "SELECT_COL");
    // The heading table starts at Model, so section 1 reads entry 0. FileVersion lies beyond its
    // end and must be caught first.
    return section == FileVersion ? QString("File Version") : resource_text(heading_texts[section - Model]);
}

void DownloadListModel::sort(int column, Qt::SortOrder order)
{
    // The C locale's collator cannot compare the numbers inside texts.
    QCollator collator(QLocale() == QLocale::c() ? QLocale(QLocale::English) : QLocale());
    // Digits are compared by value, so "Tag 9" comes before "Tag 10".
    collator.setNumericMode(true);
    const auto before = [&](const Row& one, const Row& other) {
        // Both rows are asked about the same column, so if one has a number the other has too.
        if (const std::optional<double> number = number_in(one.download, column))
            return *number < *number_in(other.download, column);
        return collator.compare(text(one, column), text(other, column)) < 0;
    };

    // A reset is used instead of a layout change, so a view drops its selection and current cell
    // on each sort.
    beginResetModel();
    std::ranges::stable_sort(rows_, [&](const Row& one, const Row& other) {
        // Descending order swaps the operands instead of reversing the result. Rows that compare
        // equal thus keep their earlier order in both directions, and a previous sort serves as
        // the second key.
        return order == Qt::AscendingOrder ? before(one, other) : before(other, one);
    });
    endResetModel();
}

} // namespace zento
