/*
 * Checks the summed column widths of a grid in twips, at 15 to the pixel: 40 + 60 + 100 pixels
 * give 3000.
 */
#include "app/core/windows/grid_widths.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(GridWidths, AddUpTheColumnsInTwipsAndNeverComeToNothing)
{
    QStandardItemModel rows(2, 3);
    QTableView grid;
    grid.setModel(&rows);
    for (const auto& [column, pixels] : {std::pair{0, 40}, {1, 60}, {2, 100}})
        grid.setColumnWidth(column, pixels);
    EXPECT_EQ(Sum_Grid_Column_Widths(grid, true), 200 * 15);
    EXPECT_EQ(Sum_Grid_Column_Widths(grid, false), 100 * 15);

    for (int column = 0; column < 3; ++column)
        grid.setColumnWidth(column, 0);
    // Zero widths, and below a model without columns, give 100 instead of 0, so a caller may
    // divide by the sum.
    EXPECT_EQ(Sum_Grid_Column_Widths(grid, true), 100);

    QStandardItemModel nothing;
    grid.setModel(&nothing);
    EXPECT_EQ(Sum_Grid_Column_Widths(grid, false), 100);
}

} // namespace
} // namespace zento::test
