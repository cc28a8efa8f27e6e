#pragma once

#include "platform/pdf.h"

#include <functional>

namespace zento {

struct Logger;

inline constexpr int Pdf_Top_Margin = 100;
inline constexpr int Pdf_Bottom_Margin = 100;
inline constexpr int Pdf_Side_Margin = 200;

/// What a report writes below its graph must end above this.
inline constexpr int signature_boxes_top = PdfDocument::height - 350;

/// The properties that every PDF of the program carries.
PdfProperties pdf_properties();

/// The folder of the graph reports.
QString pdf_report_folder();

/// The company name of the configuration, the time of creation, the page number and, as the title, the owner's
/// manifest when one is set.
void Draw_Pdf_Header(PdfDocument& pdf, int page, int total_pages, const QString& owner_manifest);
void Draw_Pdf_Footer(PdfDocument& pdf, int page, int last_page);

/// What the first page of every graph report has: the header, the graph, the signature boxes and the footer.
void draw_report_front(PdfDocument& pdf, const Logger& logger, const Drawing& graph, int total_pages);

/// Has `draw` fill a document, files it under the logger's name and the present time, and gives the file's path. A
/// failure is logged and passed on, with an older file of that name intact.
QString file_pdf_report(const Logger& logger, const std::function<void(PdfDocument&)>& draw);

/// What the user is told of a report that the viewer would not open.
QString report_saved_text(const QString& path);

} // namespace zento
