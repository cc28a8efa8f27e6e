#pragma once

#include "app/output/text_table.h"
#include "app/tag_report/report_texts.h"
#include "platform/page.h"

namespace zento {

inline constexpr int tag_rows_per_page = 43;

/// One page of a legacy tag's readings, below its summary and two signature blocks. Column 0 prints too.
QPicture Draw_Table_Page(const TAG_INFO& tag, const TextTable& rows, const QString& title, int number, int last_page);

/// The same summary above the graph and its statistics.
QPicture draw_graph_page(const TAG_INFO& tag, const QString& title, const Drawing& graph,
                         const std::vector<LabelledText>& statistics);

} // namespace zento
