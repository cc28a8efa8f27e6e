/*
 * Shows a table of readings through a model that fetches the text of a cell when the view asks for
 * it. show_table() stores the table and its dates, and the first show after that creates the model
 * and sets the column widths. Table row 0 and column 0 serve as headers, so the view's row and
 * column numbers are one lower than the table's throughout.
 */
#include "app/graph/windows/readings_view.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/statistics.h"

#include <QHeaderView>

#include <algorithm>

namespace zento {
namespace {

constexpr int rows_above_found = 3;

/// The table's heading row and number column are the view's headers.
class ReadingsModel : public QAbstractTableModel {
public:
    // Keeps a reference, so the table passed in has to outlive the model's use of it; the view
    // passes its own member.
    ReadingsModel(const TextTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : table_.data_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : table_.columns - 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignHCenter : Qt::AlignRight));
        // The first cell of the view, (0, 0), is the table's (1, 1).
        return role == Qt::DisplayRole ? table_.text(index.row() + 1, index.column() + 1) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return orientation == Qt::Horizontal ? table_.text(0, section + 1) : table_.text(section + 1, 0);
    }

private:
    const TextTable& table_;
};

} // namespace

ReadingsView::ReadingsView(QWidget* parent) : QTableView(parent)
{
    setAlternatingRowColors(true);
    setSelectionMode(ContiguousSelection);
    // Tab then leaves the table for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lowered first, since the style's own minimum could be larger than the row height wanted
    // below.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 5);
    verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance("128000") * 3 / 2);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [] { shell().popup(MenuItem::mnuPopShowCopy); });
    connect(this, &QTableView::doubleClicked, this, &ReadingsView::search_date);
}

// To be called before the view is first shown. The dates must run in step with the table's data
// rows, because search_date() uses a place among them as a row number.
void ReadingsView::show_table(const TextTable& table, std::shared_ptr<const std::vector<DayNumber>> dates)
{
    table_ = table;
    dates_ = std::move(dates);
}

void ReadingsView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Later shows keep the model that exists. Without a table nothing is made, and the next show
    // tries again.
    if (model() || !table_.text)
        return;
    setModel(new ReadingsModel(table_, this));
    for (int column = 1; column < table_.columns; ++column) {
        // Widths come from a sample text and the heading, so no cells need to be fetched to
        // measure them. A fifth is added as margin: 100 pixels become 120.
        const QString sample = column == 1 ? Format_Local_Date(epoch_2000, true) : "-9999.999999";
        const int width =
            std::max(fontMetrics().horizontalAdvance(sample), fontMetrics().horizontalAdvance(table_.text(0, column)));
        setColumnWidth(column - 1, width * 6 / 5);
    }
}

QString ReadingsView::selected_text() const
{
    if (!selectionModel() || !selectionModel()->hasSelection())
        return {};
    QRect cells;
    // Gathers the ranges into one rectangle in table coordinates, which fits because the selection
    // is contiguous. View rows 0 to 1 and columns 0 to 2 become table rows 1 to 2 and columns 1 to
    // 3.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        cells |= QRect(range.left() + 1, range.top() + 1, range.width(), range.height());

    QStringList rows;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        QStringList texts;
        for (int column = cells.left(); column <= cells.right(); ++column)
            texts << table_.text(row, column);
        rows << texts.join('\t');
    }
    return rows.join('\r');
}

void ReadingsView::search_date()
{
    // Proposes the date of the current row, or of the first row when there is no current one.
    const QString preset = table_.text(std::max(currentIndex().row(), 0) + 1, 1);
    std::optional<DayNumber> date;
    // A cancelled prompt counts as an empty text. Whenever no date can be read, the user may give
    // up or is asked again.
    while (!(date = parse_local_date(
                 ask_text(message_text("SEARCH_PROMPT"), message_text("SEARCH_TITLE"), preset).value_or(QString())))) {
        if (ask_yes_no(message_text("SEARCH_CANCEL")))
            return;
    }
    // The table shows whole seconds, so a reading counts as at the second that it is rounded to.
    const int row = Get_Reading_Index_From_Date(*dates_, add_seconds(*date, -0.49)).index;
    selectRow(row);
    // Leaves up to three rows in view above the one found; for row 2 the scroll stops at row 0.
    scrollTo(model()->index(std::max(row - rows_above_found, 0), 0), PositionAtTop);
    setFocus();
}

} // namespace zento
