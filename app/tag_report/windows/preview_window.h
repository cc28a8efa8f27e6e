#pragma once

#include "app/core/windows/form.h"

#include <QPicture>

class QLabel;

namespace zento {

/// Shows the report's graph page as it will come out of the printer, and prints or exports it.
class frmPrint_Preview : public DialogForm {
public:
    explicit frmPrint_Preview(const QPicture& page);

    QPushButton* const cmdPrint;
    QPushButton* const cmdPrint_Settings;
    QPushButton* const cmdExport;
    QPushButton* const cmdClose;
    QLabel* const lblPrinter_Name;
    QLabel* const lblPaper_Size;

private:
    void Show_Printer_Details();
    void Size_Preview_To_Page();
    void Print_Graph_Page();
    void set_up_printer();
    void export_page();

    QPicture page_;
    QLabel* preview_;
};

} // namespace zento
