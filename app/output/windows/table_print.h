#pragma once

#include "app/core/windows/form.h"

#include <functional>

class QLabel;
class QPicture;

namespace zento {

struct TextTable;

/// Says which page of how many is being printed.
class frmTable_Print : public DialogForm {
public:
    frmTable_Print();

    void show_page(int number, int last_page);

private:
    QLabel* lblPrint_Info;
};

/// A print whose pages are drawn one at a time.
struct PagedPrint {
    QString title; ///< of the print dialog and of the job
    int page_count = 1;
    std::function<QPicture(int number, int last_page)> draw_page;
};

/// Asks before a print of many pages; a refusal has been confirmed to the user.
bool confirm_long_print(int page_count);

/// Asks for the printer and the pages, and prints them. A cancel or a failure is reported, and ends the print.
void print_pages(const PagedPrint& print);

/// The title of a logger's print: its model and " Report.".
QString report_title(const QString& model);

/// Prints the graph window's readings under the chart's title.
void Print_Multi_Graph_Table(const TextTable& readings, const QString& title, const QString& model);

/// Prints the record browser's list.
void Print_File_List(const TextTable& files);
/// The same for the browser that is open.
void Print_File_List();

} // namespace zento
