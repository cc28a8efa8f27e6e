#pragma once

class QTableView;

namespace zento {

/// The width in twips of the grid's columns, with or without its last one; 100 when that comes to nothing.
int Sum_Grid_Column_Widths(const QTableView& grid, bool include_last_column);

} // namespace zento
