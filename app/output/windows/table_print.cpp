/*
 * Prints tables page by page, asking first when a print would take many pages. print_pages() lets
 * the user choose a range and catches a Failure from the printing; print_range() draws the pages,
 * shows progress in a small window and feeds the print job. The graph table and the file list go
 * through the same steps with their own page size, question texts and drawing function.
 */
#include "app/output/windows/table_print.h"

#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/output/table_pages.h"
#include "app/output/text_ids.h"
#include "app/store/windows/open_record_window.h"
#include "platform/failure.h"
#include "platform/printer.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace zento {
namespace {

// A print of 10 pages goes ahead without a question; one of 11 is asked about.
constexpr int most_pages_unasked = 10;

/// The texts of the paper question: what stands before and after the page count, three paragraphs, and the refusal.
struct PaperQuestion {
    QString before_count;
    QString after_count;
    QStringList paragraphs;
    QString aborted;
};

// When this gives false the user has already been told that the print was aborted, so callers
// return without a message.
bool confirm(int page_count, const PaperQuestion& question)
{
    if (page_count <= most_pages_unasked)
        return true;
    const QString count = question.before_count + QString::number(page_count) + question.after_count;
    if (ask_yes_no(count + "\n\n" + question.paragraphs.join("\n\n")))
        return true;
    show_information(question.aborted);
    return false;
}

// Both the page and the progress window get the end of the chosen range, not of the table: for
// pages 3 to 5 the numbers run 3, 4, 5, each with 5 as the last page.
void print_range(const PagedPrint& print, PageRange range)
{
    PrintJob job(print.title);
    frmTable_Print progress;
    for (int number = range.first; number <= range.last; ++number) {
        const QPicture page = print.draw_page(number, range.last);
        const WaitCursor busy;
        progress.show_page(number, range.last);
        job.add_page(page);
    }
    // Reached only when the whole range has been added. A Failure on the way skips this call, and
    // the progress window closes as the function is left.
    job.finish();
}

} // namespace

frmTable_Print::frmTable_Print() : DialogForm("frmTable_Print"), lblPrint_Info(new QLabel)
{
    setWindowTitle(language_text("PDF_PRINTING", "TABLE_PRINT"));
    // With these flags the window has a title but asks for no close button, as it only reports
    // progress.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QFont large = font();
    large.setPointSize(18);
    large.setBold(true);
    lblPrint_Info->setFont(large);
    lblPrint_Info->setAlignment(Qt::AlignCenter);
    lblPrint_Info->setMargin(16);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblPrint_Info);
}

void frmTable_Print::show_page(int number, int last_page)
{
    lblPrint_Info->setText(resource_text(text_id::printing_page) + QString::number(number) +
                           resource_text(text_id::of_pages) + QString::number(last_page));
    // Printing keeps the event loop from running, so the new text is painted only when events are
    // processed below.
    show();
    raise();
    // Input waits, or the user could close the window whose table is being printed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool confirm_long_print(int page_count)
{
    return confirm(page_count, {resource_text(text_id::print_requires),
                                resource_text(text_id::pages_in_total),
                                {resource_text(text_id::paper_warning), resource_text(text_id::continue_question),
                                 resource_text(text_id::range_hint)},
                                resource_text(text_id::print_aborted)});
}

void print_pages(const PagedPrint& print)
{
    // An empty result means that the user gave up the print; this is reported as a cancellation,
    // not as an error.
    const auto range = choose_print(print.title, print.page_count);
    if (!range) {
        show_information(resource_text(text_id::print_cancelled));
        return;
    }
    try {
        // Only a Failure is caught here; an exception of another type passes on to the caller.
        print_range(print, *range);
    } catch (const Failure& failure) {
        show_error(resource_text(text_id::print_failed) + "\n\n" + failure_text(failure), failure.source());
    }
}

QString report_title(const QString& model)
{
    return model + resource_text(text_id::report_suffix);
}

void Print_Multi_Graph_Table(const TextTable& readings, const QString& title, const QString& model)
{
    const int page_count = readings.page_count(readings_per_page);
    if (!confirm_long_print(page_count))
        return;
    // The lambda refers to the caller's table and title. That holds because print_pages() returns
    // only after the last page has been drawn.
    print_pages({report_title(model), page_count,
                 [&](int number, int last) { return Render_Table_Print_Page(readings, title, number, last); }});
}

void Print_File_List(const TextTable& files)
{
    const PaperQuestion question{
        " The table print requires ",
        " pages to print totally.",
        {"This rountine will consume a large amount of paper, you might consider exporting the graph data to CSV file "
         "instead.",
         "Continue?", "(a selected print is possible on the next screen)"},
        "Table print aborted",
    };
    const int page_count = files.page_count(files_per_page);
    // The limit is the same as in confirm_long_print(), but the question has its own wording.
    if (!confirm(page_count, question))
        return;
    print_pages({resource_text(text_id::history_report), page_count,
                 [&](int number, int last) { return Draw_File_List_Page(files, number, last); }});
}

void Print_File_List()
{
    const auto* browser = find_form<frmOpen_tag_file>();
    // Without an open browser window there is no list, and the command ends without a message.
    if (!browser)
        return;
    const QAbstractItemModel& list = browser->file_list();
    // Row 0 of the printed table is the header, so the rows of the model move down by one: printed
    // row 1 is model row 0. Cells are read from the live model while printing, which is why `list`
    // can be captured by reference.
    Print_File_List({list.rowCount(), list.columnCount(), [&list](int row, int column) {
                         return (row == 0 ? list.headerData(column, Qt::Horizontal)
                                          : list.index(row - 1, column).data())
                             .toString();
                     }});
}

} // namespace zento
