#pragma once

#include "platform/page.h"

#include <QStringList>

#include <vector>

namespace zento {

class PdfDocument;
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

/// The one page of the enhanced print of an overlay, which is named after its first logger.
void draw_overlay_graph_pdf(PdfDocument& pdf, const Logger& first_logger, const OverlayReport& report);

} // namespace zento
