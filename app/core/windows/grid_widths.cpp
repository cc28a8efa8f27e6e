/*
 * Adds up the widths of a grid's columns and converts the sum to twips.
 */
#include "app/core/windows/grid_widths.h"

#include <QHeaderView>
#include <QTableView>

namespace zento {
namespace {

constexpr int twips_per_pixel = 15;
constexpr int width_of_nothing = 100;

} // namespace

int Sum_Grid_Column_Widths(const QTableView& grid, bool include_last_column)
{
    const QHeaderView& columns = *grid.horizontalHeader();
    // Can be -1 for a grid without columns, which skips the loop. Widths of 80, 60 and 40 without
    // the last give 140 * 15 = 2100.
    const int counted = columns.count() - (include_last_column ? 0 : 1);
    int pixels = 0;
    for (int column = 0; column < counted; ++column)
        pixels += columns.sectionSize(column);
    return pixels > 0 ? pixels * twips_per_pixel : width_of_nothing;
}

} // namespace zento
