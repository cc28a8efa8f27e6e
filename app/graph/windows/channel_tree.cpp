/*
 * Shows the logger's details and a row for each trace, and keeps rows, colours and decimals in
 * vectors that share the subset as their index. The constructor sets up the columns, fill adds the
 * rows, and statistics, cursor values and colours are written into them afterwards. A timer that
 * restarts itself with changing intervals lights the rows that have an alarm text. Column widths
 * are fitted once after a burst of resizes, by a call queued behind them.
 */
#include "app/graph/windows/channel_tree.h"

#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/graph/logger_texts.h"
#include "app/loggers/default_channel_names.h"
#include "app/loggers/input_type_text.h"
#include "platform/numbers.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace zento {
namespace {

using namespace std::chrono_literals;

// flash_alarms knows the first tick by this interval. It must differ from flash_rest, or the
// alarms would never light.
constexpr auto first_flash = 333ms;
constexpr auto flash_rest = 2000ms;
constexpr auto flash_length = 100ms;
constexpr int column_padding = 12;
constexpr int swatch_size = 10;

QString lethality_caption()
{
    // The order follows the numbers of lethality_type; a number outside the list falls back to the
    // first key.
    const QStringList keys{"F0_VALUE", "PU_VALUE", "A0_VALUE", "CUSTOM_VALUE"};
    return language_text("GRAPH_CALC", keys.value(Software_Settings.lethality_type, keys.first())).trimmed();
}

QIcon swatch(const QColor& colour)
{
    // Drawn larger than it is shown; the tree's icon size brings it down.
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(picture.rect(), 10, 10);
    return picture;
}

} // namespace

ChannelTree::ChannelTree(QWidget* parent) : QTreeWidget(parent), tmrFlashAlarms(new QTimer(this))
{
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    header()->setFont(small);
    setIconSize({swatch_size, swatch_size});
    setIndentation(12);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(false);
    setToolTip(tree_text("TOOLTIP"));
    Setup_Column_Tree_Columns();

    connect(tmrFlashAlarms, &QTimer::timeout, this, &ChannelTree::flash_alarms);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        // Rows that belong to no channel are not found here, so a double click on them does
        // nothing. The row's place in the vector is its subset.
        const auto found = std::ranges::find(channel_rows_, row);
        if (found != channel_rows_.end())
            emit colour_requested(int(found - channel_rows_.begin()),
                                  viewport()->mapToGlobal(QPoint(10, visualItemRect(row).bottom())));
    });
}

void ChannelTree::Setup_Column_Tree_Columns()
{
    QStringList captions;
    // The captions come in the order of the Column enum. The lethality goes in after them and the
    // alarm last, as alarm_column() counts from the end.
    for (const char* key : {"MAIN", "DESCRIPTION", "INPUT_TYPE", "CURSOR", "MAX", "MIN", "MEAN", "DEVIATION", "MKT"})
        captions << tree_text(key);
    if (Software_Settings.lethality_enabled)
        captions << lethality_caption();
    captions << tree_text("ALARM");
    setHeaderLabels(captions);
    header()->setSectionsMovable(false);
    for (int column = Cursor; column < alarm_column(); ++column)
        headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    headerItem()->setTextAlignment(alarm_column(), Qt::AlignCenter);
}

// Expects an empty tree, as nothing is cleared first. The traces have to come in the order of
// their subsets, because a row's place in channel_rows_ serves as its subset.
void ChannelTree::fill(const GraphData& data)
{
    // Spanned once all are in, as each spanning lays out the rows added since the last.
    std::vector<QTreeWidgetItem*> header;
    for (const HeaderRow& row : header_rows(data.logger, data.reading_count())) {
        header_texts_.insert(row.key, row.text);
        header.push_back(new QTreeWidgetItem(this, {row.text.simplified()}));
    }
    for (QTreeWidgetItem* item : header)
        item->setFirstColumnSpanned(true);
    // Relies on there being at least one header row; full_height reads this size again.
    topLevelItem(0)->setSizeHint(Name, {0, fontMetrics().height() + 3}); // All rows take the first one's height.
    auto* inputs = new QTreeWidgetItem(this, {tree_text("INPUTS")});
    auto* channels = new QTreeWidgetItem(inputs, {tree_text("CHANNELS")});
    header_texts_.insert("CHANNELS", channels->text(Name));
    for (const GraphTrace& trace : data.traces)
        Add_Channel_Tree_Row(*channels, data, trace);
    expandAll();
    tmrFlashAlarms->start(first_flash);
}

void ChannelTree::Add_Channel_Tree_Row(QTreeWidgetItem& channels, const GraphData& data, const GraphTrace& trace)
{
    auto* row = new QTreeWidgetItem(&channels, {channels.text(Name) + ' ' + QString::number(trace.channel),
                                                shown_channel_name(*trace.info, trace.channel),
                                                input_type_text(data.logger, trace.channel)});
    // The header's alignment is copied, so that values stand under their captions.
    for (int column = Cursor; column < columnCount(); ++column)
        row->setData(column, Qt::TextAlignmentRole, headerItem()->data(column, Qt::TextAlignmentRole));
    // Without a lethality column the alarm column has the number of LethalityValue, and the
    // placeholder would land in it.
    if (alarm_column() > LethalityValue)
        row->setText(LethalityValue, value_text(std::nullopt, 0));
    row->setText(alarm_column(), alarm_state_text(data.logger, *trace.info, trace.readings));

    // All three vectors must have grown before show_colour, which looks up the new subset in them.
    channel_rows_.push_back(row);
    colours_.emplace_back();
    // The cursor value is written as the statistics beside it are.
    decimals_.push_back(statistics_decimals(trace.info->InputType));
    show_colour(trace.info->SubSet, trace.colour);
}

int ChannelTree::full_height() const
{
    // The top level holds the header rows and the inputs row; the 1 is the channels row beneath
    // that.
    const int rows = topLevelItemCount() + 1 + int(channel_rows_.size());
    return header()->sizeHint().height() + rows * topLevelItem(0)->sizeHint(Name).height() + 2 * frameWidth();
}

void ChannelTree::show_statistics(const std::vector<std::optional<StatisticsTexts>>& statistics)
{
    for (std::size_t subset = 0; subset < statistics.size(); ++subset) {
        QTreeWidgetItem& row = *channel_rows_.at(subset);
        const std::optional<StatisticsTexts>& texts = statistics[subset];
        // Six placeholders, from Cursor to Mkt, for a subset without statistics.
        QStringList cells(LethalityValue - Cursor, value_text(std::nullopt, 0));
        // Seven cells, the first of them empty, which clears the cursor value.
        if (texts)
            cells = {{}, texts->maximum, texts->minimum, texts->mean, texts->deviation, texts->mkt, texts->lethality};
        // The second condition drops the lethality text when it has no column, so that it does not
        // overwrite the alarm.
        for (int i = 0; i < cells.size() && Cursor + i < alarm_column(); ++i)
            row.setText(Cursor + i, cells[i]);
    }
}

void ChannelTree::show_cursor_value(int subset, std::optional<double> value)
{
    const int decimals = decimals_.at(subset);
    channel_row(subset).setText(
        Cursor, fixed_value_text(value ? std::optional(round_half_away(float(*value), decimals)) : value, decimals));
}

void ChannelTree::show_colour(int subset, const QColor& colour)
{
    // Stored before painting, as paint_row takes the colour from here.
    colours_.at(subset) = colour;
    channel_row(subset).setIcon(Name, swatch(colour));
    paint_row(subset);
}

void ChannelTree::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // A window that opens resizes its tree several times over, and measuring every cell each time is felt. The columns
    // are fitted once to the width that it settles on, before the paint that shows it.
    if (event->size().width() != event->oldSize().width() && !std::exchange(fit_due_, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                fit_due_ = false;
                fit_columns();
            },
            Qt::QueuedConnection);
    }
    scrollToBottom(); // Where not all rows fit, the channels matter most.
}

void ChannelTree::fit_columns()
{
    // The values keep room for any number, so that the columns stand still; the two texts share what is left.
    const int number_width = fontMetrics().horizontalAdvance("-0000.000");
    // What remains for the two texts once the other columns have taken their widths.
    int room = viewport()->width();
    std::vector<int> widths;
    for (int column = 0; column < columnCount(); ++column) {
        const int caption = fontMetrics().horizontalAdvance(headerItem()->text(column));
        widths.push_back(std::max({caption, number_width, sizeHintForColumn(column)}) + column_padding);
        room -= column == Description || column == InputType ? 0 : widths.back();
    }
    // Texts that want 200 each with 300 left get three quarters, 150 each. The limits keep them
    // from shrinking below 0.4 of their wish, even with no room left, or growing past 1.6.
    const double share = std::clamp(double(room) / (widths[Description] + widths[InputType]), 0.4, 1.6);
    {
        // The tree answers each resized column by drawing itself again when its events come round, after the paint
        // that shows the window already drew the new widths: it hears of them once, here, instead.
        const QSignalBlocker quiet(header());
        for (int column = 0; column < columnCount(); ++column)
            setColumnWidth(column, int(widths[column] * (column == Description || column == InputType ? share : 1)));
    }
    // Does by hand, once, what the blocked signals would have set off.
    updateGeometries();
    viewport()->update();
}

void ChannelTree::flash_alarms()
{
    // The first tick only starts the rest.
    alarms_lit_ = !alarms_lit_ && tmrFlashAlarms->intervalAsDuration() != first_flash;
    // The new interval also ends the first-tick case, since it is no longer first_flash. From then
    // on the rows are lit for 100 ms and rest for 2000 ms.
    tmrFlashAlarms->start(alarms_lit_ ? flash_length : flash_rest);
    for (int subset = 0; subset < std::ssize(channel_rows_); ++subset)
        paint_row(subset);
}

void ChannelTree::paint_row(int subset)
{
    QTreeWidgetItem& row = channel_row(subset);
    // A row whose alarm text is empty stays as it is while the others flash.
    const bool lit = alarms_lit_ && !row.text(alarm_column()).isEmpty();
    for (int column = 0; column < columnCount(); ++column) {
        // Lit, the row is white on the trace's colour; at rest, it has a readable form of that
        // colour and no background of its own.
        row.setForeground(column, lit ? QColor(Qt::white) : legible(colours_[subset]));
        row.setBackground(column, lit ? QBrush(colours_[subset]) : QBrush());
    }
}

} // namespace zento
