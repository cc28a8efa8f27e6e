#pragma once

#include "platform/pdf.h"

#include <functional>

namespace zento {

struct GraphReport;
struct Logger;
struct OverlayReport;

/// Has `draw` fill a document, files it under the logger's name and the present time, and shows it in the user's
/// viewer. A failure is logged and shown once, leaves an older file intact and gives false.
bool write_pdf_report(const Logger& logger, const std::function<void(PdfDocument&)>& draw);

/// The enhanced print of one logger. True when the file was written; a failure has been shown.
bool Make_Single_Graph_PDF(const Logger& logger, const GraphReport& report);

/// The enhanced print of an overlay: one page, named after its first logger. True when the file was written; a failure
/// has been shown.
bool Make_Overlay_Graph_PDF(const Logger& first_logger, const OverlayReport& report);

} // namespace zento
