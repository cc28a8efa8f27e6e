#pragma once

#include "app/graph/graph_data.h"
#include "app/output/text_table.h"

namespace zento {

/// One row for each reading: its number, its date, the channels, their lethality and the running sums of counts.
/// Cells are made when they are asked for, so `data` must outlive the table.
///
/// This also puts the lethality constants of the chosen calculation in force for the rest of the run.
TextTable Load_Readings_Table(const GraphData& data);

} // namespace zento
