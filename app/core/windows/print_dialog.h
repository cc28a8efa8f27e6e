#pragma once

#include <QString>

class QPrinter;

namespace zento {

/// The program's print window, which choose_print() and choose_printer_setup() put once main() has given it: it offers
/// the pages from 1 to `page_count`, and a file when there is no printer. False when cancelled.
bool run_print_dialog(QPrinter& printer, const QString& title, int page_count);

} // namespace zento
