#pragma once

#include <QString>

#include <algorithm>
#include <functional>

namespace zento {

/// A grid of texts that are fetched one at a time, so that a long log is never copied.
/// Row 0 holds the headings and the data rows count from 1; column 0 is the grid's own margin.
struct TextTable {
    int data_rows = 0;
    int columns = 0; ///< with column 0
    std::function<QString(int row, int column)> text;

    /// At least one: an empty table still prints its page.
    int page_count(int rows_per_page) const { return std::max(1, (data_rows + rows_per_page - 1) / rows_per_page); }

    /// The data rows of a page, which counts from 1.
    static int first_row(int page, int rows_per_page) { return (page - 1) * rows_per_page + 1; }
    int last_row(int page, int rows_per_page) const { return std::min(data_rows, page * rows_per_page); }
};

} // namespace zento
