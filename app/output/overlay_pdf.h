#pragma once

#include "platform/page.h"

#include <QStringList>

#include <vector>

namespace zento {

struct Logger;

/// A line of the overlay's legend: device, type, serial number, file start and graph start.
struct OverlayLegendRow {
    QStringList cells;
    bool shifted = false; ///< The last cell is marked, and a note explains the mark.
};

/// What the overlay window shows, as the report prints it.
struct OverlayReport {
    Drawing graph;
    std::vector<OverlayLegendRow> legend; ///< The headings first.
};

/// The enhanced print of an overlay: one page, named after its first logger. True when the file was written; a failure
/// has been shown.
bool Make_Overlay_Graph_PDF(const Logger& first_logger, const OverlayReport& report);

} // namespace zento
