/*
 * The table's model reads straight from the overlay data and keeps only the date to read out.
 * Fill_Device_Grid creates that model, so it must run before a refresh, a read-out or a request
 * for legend cells. A new date or a changed logger is announced as changed cells, and the view
 * then asks the model again for what it paints. Clicks leave as signals that carry the logger's
 * row or the trace's subset. The graph start column is painted as buttons by a delegate, which
 * holds the pressed row itself.
 */
#include "app/graph/windows/device_grid.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/graph/overlay_data.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zento {
namespace {

constexpr QColor shifted_text(255, 0, 0);
constexpr QColor inactive_hatching(192, 192, 192);
constexpr QColor alternate_row(239, 243, 255);
constexpr int lightest_under_white_text = 140;
constexpr int cell_padding = 6;

// In the order of the Column enum from Device to GraphStart, because headerData uses the column as
// index.
constexpr const char* heading_keys[] = {"DEVICE_FULL", "TYPE", "SERIAL", "FILE_START_DATE", "GRAPH_START_DATE"};

// qGray weighs green most and blue least. Yellow (255, 255, 0) gives 215 and gets black text; pure
// blue gives 39 and gets white. A grey of exactly 140 still gets white.
QColor text_colour_on(const QColor& background)
{
    return qGray(background.rgb()) > lightest_under_white_text ? Qt::black : Qt::white;
}

/// Wraps a long text, and keeps it from being taken for markup.
QString plain_tool_tip(const QString& text)
{
    return text.isEmpty() ? text : "<p>" + text.toHtmlEscaped() + "</p>";
}

// Column widths are measured with these texts and not with real readings, which change with every
// date shown. So the columns need no new width while the pointer moves.
QString longest_value(int scale)
{
    return scale == scale_humidity ? "000.0" : scale == scale_temperature ? "0000.00" : "-0000.000";
}

} // namespace

/// Works a value out only when its cell is painted, so that a mouse move costs the same for any number of loggers.
class DeviceGrid::Model : public QAbstractTableModel {
public:
    Model(const OverlayData& overlay, QObject* parent) : QAbstractTableModel(parent), overlay_(overlay) {}

    // The manifest's place depends on the data: Channel1 is 5, so with three channels at most they
    // take columns 5 to 7, the manifest is column 8 and there are nine columns.
    int manifest_column() const { return Channel1 + overlay_.Max_Device_Channels; }
    bool is_channel(int column) const { return column >= Channel1 && column < manifest_column(); }
    int rowCount(const QModelIndex& = {}) const override { return int(overlay_.devices.size()); }
    int columnCount(const QModelIndex& = {}) const override { return manifest_column() + 1; }

    /// Nothing unless the cell is that of a drawn channel.
    std::optional<int> subset_at(int row, int column) const
    {
        // The column is tested before subsets is indexed. Each device's list needs
        // Max_Device_Channels entries, with an empty one where no trace is drawn.
        return is_channel(column) ? overlay_.devices[row].subsets[column - Channel1] : std::nullopt;
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        // The alignment is answered first, since the next test lets nothing but the display role
        // through.
        if (role == Qt::TextAlignmentRole && column == manifest_column())
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        if (column < Channel1)
            return overlay_text(heading_keys[column]);
        return is_channel(column) ? overlay_channel_name(column - Channel1 + 1)
                                  : language_text("GRAPH_BUTTON_BAR", "MANIFEST");
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (is_channel(cell.column()))
            return channel_data(subset_at(cell.row(), cell.column()), role);
        if (role == Qt::DisplayRole)
            return text(cell.row(), cell.column());
        if (role == Qt::ToolTipRole && cell.column() == manifest_column())
            return plain_tool_tip(text(cell.row(), cell.column()));
        // The colour does double duty: ButtonCells takes a valid one as the sign to paint the
        // button white with this text colour.
        if (role == Qt::ForegroundRole && cell.column() == GraphStart && overlay_.devices[cell.row()].is_shifted())
            return shifted_text;
        return {};
    }

    // The default case also catches channel columns and would return the manifest for them, so
    // callers rule those out first, as data(), size_columns() and legend_cells() do.
    QString text(int row, int column) const
    {
        const OverlayDevice& device = overlay_.devices[row];
        switch (column) {
        case Device:
            return overlay_device_name(row);
        case Type:
            return device.model;
        case Serial:
            return device.serial_no;
        case FileStart:
            return Format_Local_Date(device.file_start, true);
        case GraphStart:
            return Format_Local_Date(device.graph_start(), true);
        default:
            return device.manifest;
        }
    }

    // The span starts at the graph start, so it covers the shift button and the channel cells; the
    // columns before it do not depend on the shift.
    void refresh(int row) { emit dataChanged(index(row, GraphStart), index(row, manifest_column())); }

    void read_out_at(DayNumber date)
    {
        date_ = date;
        // Without channels the span would run backwards, from column 5 to column 4. Naming the
        // display role tells the view that only the texts changed, not the colours.
        if (overlay_.Max_Device_Channels > 0)
            emit dataChanged(index(0, Channel1), index(rowCount() - 1, manifest_column() - 1), {Qt::DisplayRole});
    }

private:
    QVariant channel_data(std::optional<int> subset, int role) const
    {
        // A channel without a trace is hatched and has no text. One with a trace shows its colour
        // at once, but no value until read_out_at has set a date.
        if (!subset)
            return role == Qt::BackgroundRole ? QBrush(inactive_hatching, Qt::BDiagPattern) : QVariant();
        const OverlayTrace& trace = overlay_.traces[*subset];
        switch (role) {
        case Qt::DisplayRole:
            return date_ ? overlay_.read_out(trace, *date_) : QString();
        case Qt::BackgroundRole:
            return trace.colour;
        case Qt::ForegroundRole:
            return text_colour_on(trace.colour);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    const OverlayData& overlay_;
    std::optional<DayNumber> date_;
};

/// Draws cells as push buttons; one with a text colour of its own stands on white.
class DeviceGrid::ButtonCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        QStyleOptionButton button;
        // initFrom fills in the rectangle and state of the whole grid, so the cell's own rectangle
        // and state must be set after it.
        button.initFrom(option.widget);
        button.rect = option.rect;
        button.text = cell.data().toString();
        button.state = QStyle::State_Enabled | (cell.row() == pressed_row ? QStyle::State_On : QStyle::State_Raised);
        if (const QVariant colour = cell.data(Qt::ForegroundRole); colour.isValid()) {
            button.palette.setColor(QPalette::ButtonText, colour.value<QColor>());
            button.palette.setColor(QPalette::Button, Qt::white);
        }
        option.widget->style()->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    }

    // Matches no row while it is -1, so every button is then drawn raised.
    int pressed_row = -1;
};

DeviceGrid::DeviceGrid(const OverlayData& overlay, QWidget* parent)
    : QTableView(parent), overlay_(overlay), buttons_(new ButtonCells(this))
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // The view does not take ownership of a delegate; this one is deleted with the grid because
    // the grid is its parent.
    setItemDelegateForColumn(GraphStart, buttons_);

    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, alternate_row);
    setPalette(colours);
    setAlternatingRowColors(true);

    verticalHeader()->hide();
    // The minimum is lowered first, so that the style's own minimum does not make rows taller than
    // the font height plus padding.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + cell_padding);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableView::clicked, this, &DeviceGrid::cell_clicked);
}

void DeviceGrid::Fill_Device_Grid()
{
    model_ = new Model(overlay_, this);
    setModel(model_);
    // Widths belong to header sections, which exist only once the model is set, so this call comes
    // last.
    size_columns();
}

/// The manifest gets the room that is left, and shows the rest of its text as a tool tip.
void DeviceGrid::size_columns()
{
    const auto width_of = [this](const QString& text) { return fontMetrics().horizontalAdvance(text); };
    for (int column = 0; column < model_->columnCount(); ++column) {
        // The heading sets the least width. For the manifest, and for a channel column in which no
        // logger has a trace, it is the only text measured.
        int widest = width_of(model_->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (const auto subset = model_->subset_at(row, column))
                widest = std::max(widest, width_of(longest_value(overlay_.traces[*subset].scale)));
            else if (column < Channel1)
                widest = std::max(widest, width_of(model_->text(row, column)));
        }
        // The button column gets 4 * 6 = 24 pixels of padding in place of 12, to leave room for
        // the button's frame.
        setColumnWidth(column, widest + (column == GraphStart ? 4 : 2) * cell_padding);
    }
}

void DeviceGrid::refresh(int device)
{
    model_->refresh(device);
}

void DeviceGrid::show_values_at(DayNumber date)
{
    model_->read_out_at(date);
}

void DeviceGrid::press_graph_start(int device)
{
    buttons_->pressed_row = device;
    // The pressed row is not part of the model, so no cell is reported as changed. Repainting
    // everything covers both the button released and the one pressed.
    viewport()->update();
}

QStringList DeviceGrid::legend_headings() const
{
    QStringList headings;
    for (const char* key : heading_keys)
        headings << overlay_text(key);
    return headings;
}

// Gives one cell for each heading of legend_headings, in the same order. It needs the model, while
// the headings do not.
QStringList DeviceGrid::legend_cells(int device) const
{
    QStringList cells;
    for (int column = Device; column < Channel1; ++column)
        cells << model_->text(device, column);
    return cells;
}

// Room for the horizontal scroll bar is counted whether or not it shows. With a heading of 24,
// three rows of 20, a bar of 16 and a frame of 1, the height is 24 + 60 + 16 + 2 = 102.
int DeviceGrid::full_height() const
{
    return horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
           horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
}

void DeviceGrid::cell_clicked(const QModelIndex& cell)
{
    if (cell.column() == GraphStart)
        emit shift_requested(cell.row());
    else if (const auto subset = model_->subset_at(cell.row(), cell.column()))
        emit colour_requested(*subset, viewport()->mapToGlobal(visualRect(cell).bottomLeft()));
}

} // namespace zento
