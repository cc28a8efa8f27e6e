#pragma once

#include "app/output/text_table.h"
#include "platform/page.h"

namespace zento {

// The fonts of the file list and of the single-tag prints.
inline constexpr PageFont title_font{.height = 130, .width = 50, .bold = true, .underline = true};
inline constexpr PageFont label_font{.height = 60, .width = 25, .bold = true};
inline constexpr PageFont value_font{.height = 60, .width = 25};
inline constexpr PageFont row_font{.height = 50, .width = 20};

inline constexpr int line_pitch = 60;
/// Where the boxes of a page, and so its texts, end.
inline constexpr int page_right = 3850;

inline constexpr int readings_per_page = 66;
inline constexpr int files_per_page = 60;

/// "Page 2 of 5" at the foot of the file list and of the single-tag prints.
void draw_page_number(Page& page, int number, int last_page);

/// One page of the graph window's readings: the row's number, its date in column 1, then the values.
QPicture Render_Table_Print_Page(const TextTable& readings, const QString& title, int number, int last_page);

/// One page of the record browser's list, of which columns 1 to 9 print.
QPicture Draw_File_List_Page(const TextTable& files, int number, int last_page);

} // namespace zento
