#include "app/core/windows/print_dialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace zento {

bool run_print_dialog(QPrinter& printer, const QString& title, int page_count)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    // Without any printer a file is all that the dialog can offer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, printer.outputFormat() == QPrinter::PdfFormat);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, page_count > 1);
    dialog.setMinMax(1, page_count);
    dialog.setFromTo(1, page_count);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zento
