#pragma once

#include "app/store/row_layout.h"
#include "app/store/tag_file_formats.h"

/// `Logger_Table` family by family. Each layout ends before the data strings, and expects the logger to have a
/// `Graph_Info` record for every stored channel. What a record implies but has no column for is set by complete().
namespace zento {

struct Graph_Information;
struct VT9000_Class;
struct iButton_Class;
struct VT45xMk3TagClass;

RowLayout family_layout(VT9000_Class& logger, const TAG_FILE_CANDIDATE& format);
RowLayout family_layout(iButton_Class& logger, const TAG_FILE_CANDIDATE& format);
RowLayout family_layout(VT45xMk3TagClass& tag, const TAG_FILE_CANDIDATE& format);

void complete(VT9000_Class& logger, const TAG_FILE_CANDIDATE& format);
void complete(iButton_Class& logger, const TAG_FILE_CANDIDATE& format);
void complete(VT45xMk3TagClass& tag, const TAG_FILE_CANDIDATE& format);

/// The nine columns that say how a channel is drawn.
void add_graph_block(RowLayout& row, int channel, Graph_Information& info);

} // namespace zento
