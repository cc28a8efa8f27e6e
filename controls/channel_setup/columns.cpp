/*
 * Lays out a channel row on a grid of fixed pixel widths and fixes the row's total width to their
 * sum. Widgets are placed by column name, either filling a span or centred in one column.
 */
#include "controls/channel_setup/columns.h"

#include <QWidget>

#include <array>
#include <numeric>

namespace zento::channel_setup {
namespace {

constexpr std::array widths{78, 32, 112, 88, 78, 36, 56, 56, 48, 62, 30, 36, 58, 58, 36, 58, 58, 54};
// Catches a column added without a width, as long as `AlarmPeriod` stays the last member.
static_assert(widths.size() == static_cast<int>(Column::AlarmPeriod) + 1);

constexpr int gap = 3;
constexpr int font_pixels = 13;

} // namespace

ColumnGrid::ColumnGrid(QWidget* widget) : QGridLayout(widget)
{
    QFont narrow = widget->font();
    narrow.setFamilies({"Arial Narrow", "Liberation Sans Narrow", "Liberation Sans"});
    narrow.setPixelSize(font_pixels);
    widget->setFont(narrow);
    widget->setFixedWidth(std::accumulate(widths.begin(), widths.end(), 0));

    setContentsMargins({});
    setSpacing(0);
    for (int column = 0; column < std::ssize(widths); ++column)
        setColumnMinimumWidth(column, widths[column]);
}

void ColumnGrid::fill(QWidget* widget, Column first, Column last, int line)
{
    const int from = static_cast<int>(first);
    const int to = static_cast<int>(last) + 1;
    // The sum starts at -`gap`, so a span loses 3 pixels once: `Scaling` to `Symbol` is 36 + 56 +
    // 56 + 48 + 62 - 3 = 255.
    widget->setFixedWidth(std::accumulate(widths.begin() + from, widths.begin() + to, -gap));
    addWidget(widget, line, from, 1, to - from, Qt::AlignHCenter);
}

void ColumnGrid::centre(QWidget* widget, Column column)
{
    addWidget(widget, 0, static_cast<int>(column), Qt::AlignCenter);
}

} // namespace zento::channel_setup
