/*
 * Files a PDF report under a guard and then opens it for the user. The two graph reports supply
 * only a drawing function; write_pdf_report() does the filing, the handling of failures and the
 * opening.
 */
#include "app/output/windows/pdf_reports.h"

#include "app/core/messages.h"
#include "app/core/windows/wait_cursor.h"
#include "app/output/graph_pdf.h"
#include "app/output/overlay_pdf.h"
#include "app/output/report_pdf.h"
#include "platform/desktop.h"

#include <optional>

namespace zento {

bool write_pdf_report(const Logger& logger, const std::function<void(PdfDocument&)>& draw)
{
    // Filled only when file_pdf_report() returns, so it may be read only after `filed` has proved
    // true.
    std::optional<QString> path;
    const bool filed = run_guarded([&] {
        const WaitCursor busy;
        path = file_pdf_report(logger, draw);
    });
    if (!filed)
        return false;
    // A viewer that does not open is no failed report: the file exists, so the user is told where
    // it is and the result stays true.
    if (!open_file(*path))
        show_information(report_saved_text(*path));
    return true;
}

bool Make_Single_Graph_PDF(const Logger& logger, const GraphReport& report)
{
    return write_pdf_report(logger, [&](PdfDocument& pdf) { draw_single_graph_pdf(pdf, logger, report); });
}

bool Make_Overlay_Graph_PDF(const Logger& first_logger, const OverlayReport& report)
{
    return write_pdf_report(first_logger, [&](PdfDocument& pdf) { draw_overlay_graph_pdf(pdf, first_logger, report); });
}

} // namespace zento
