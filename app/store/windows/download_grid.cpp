/*
 * Shows the listed downloads as a table, sorts and marks them on the user's input, and keeps
 * column widths between uses. Rows and marks live in the DownloadListModel; the grid holds the
 * sort choice and the widths it last knew. A width that differs from the known one counts as
 * dragged, so SaveGridWidths() has to run before set_column_widths() replaces it.
 */
#include "app/store/windows/download_grid.h"

#include "platform/numbers.h"
#include "platform/user_settings.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace zento {
namespace {

using Field = DownloadListModel::Field;

const QString width_section = QStringLiteral("FileOpenGrid");
// Widths are stored in twips: 100 pixels become 1500.
constexpr int twips_per_pixel = 15;
constexpr int narrowest_twips = 50;
constexpr int row_padding = 6;
constexpr int rows_to_measure = 50;

/// The least share of the grid that each column takes until the user sets its width.
constexpr double default_shares[Field::FieldCount] = {0, .08, .09, .13, .13, .05, .05, .08, .05, .03, .01, .01, 0};
constexpr double widest_default_share = 0.16;

// Counts from the first column after the marks, so column 1 is stored as Col0.
QString width_key(int column)
{
    return "Col" + QString::number(column - 1);
}

} // namespace

DownloadGrid::DownloadGrid() : downloads_(new DownloadListModel(this))
{
    setModel(downloads_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle); // A path keeps its file name.
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + row_padding);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setResizeContentsPrecision(rows_to_measure);

    const auto mark = [this](const QModelIndex& cell) {
        if (cell.column() == Field::Mark)
            downloads_->toggle_mark(cell.row());
    };
    connect(this, &QTableView::clicked, this, mark);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (downloads_->rowCount() == 0)
            return;
        // The direction alternates with each heading click, whichever column is clicked. The first
        // click sorts descending.
        sort_by(column, next_sort_ascends_ ? Qt::AscendingOrder : Qt::DescendingOrder);
        next_sort_ascends_ = !next_sort_ascends_;
    });
}

void DownloadGrid::set_downloads(std::vector<ListedDownload> downloads)
{
    SaveGridWidths();
    downloads_->set_downloads(std::move(downloads));
    // New rows arrive unsorted, so the last chosen order is applied again.
    sort_by(sort_column_, sort_order_);
    set_column_widths();
}

void DownloadGrid::sort_by(int column, Qt::SortOrder order)
{
    sort_column_ = column;
    sort_order_ = order;
    downloads_->sort(column, order);
}

void DownloadGrid::SaveGridWidths()
{
    for (int column = Field::Model; column <= Field::Path; ++column) {
        // Records the present width and yields the former one. Zero means that no width has been
        // set yet, so nothing is stored.
        const int known = std::exchange(known_widths_[column], columnWidth(column));
        if (known != 0 && known != columnWidth(column)) {
            const int twips = std::max(columnWidth(column) * twips_per_pixel, narrowest_twips);
            set_user_setting(width_section, width_key(column), QString::number(twips));
        }
    }
}

void DownloadGrid::set_column_widths()
{
    // Takes the largest of share, contents and heading. In a grid 1000 pixels wide, Issued gets at
    // least 130, and contents can raise that to 160 at most.
    for (int column = 0; column < Field::FieldCount; ++column) {
        const double contents = std::min<double>(sizeHintForColumn(column), widest_default_share * width());
        double pixels = std::max({default_shares[column] * width(), contents,
                                  static_cast<double>(horizontalHeader()->sectionSizeHint(column))});
        if (column >= Field::Model && column <= Field::RecordNumber) {
            // A stored width overrides the computed one, even if narrower. A missing or unreadable
            // one leaves the default.
            if (const std::optional<double> twips = parse_number(user_setting(width_section, width_key(column))))
                pixels = std::max<double>(*twips, narrowest_twips) / twips_per_pixel;
        }
        setColumnWidth(column, round_to_int(pixels));
        // Read back rather than copied from pixels, because the header may limit the width.
        known_widths_[column] = columnWidth(column);
    }
}

void DownloadGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // The old widths are saved first, or a drag made before the resize would be lost.
    SaveGridWidths();
    set_column_widths();
}

void DownloadGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    SaveGridWidths();
}

void DownloadGrid::keyPressEvent(QKeyEvent* event)
{
    // Space marks the current row from any column, unlike a click, which must hit the mark column.
    if (event->key() == Qt::Key_Space && currentIndex().isValid())
        downloads_->toggle_mark(currentIndex().row());
    else
        QTableView::keyPressEvent(event);
}

} // namespace zento
