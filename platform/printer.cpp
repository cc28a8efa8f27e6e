/*
 * Keeps one QPrinter for the whole program, lets a replaceable dialog set it up, and prints
 * documents on it. A PrintJob opens a painter on that printer, starts sheets one by one and is
 * closed by finish(). When the output is a file, the printer writes to a staged path during the
 * job, and its own file name is put back in end().
 */
#include "platform/printer.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/page.h"

#include <QCoreApplication>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace zento {
namespace {

// Null until program_printer() creates it; the printer must be gone before the application object
// is, hence the post routine there.
std::unique_ptr<QPrinter> the_printer;
PrintDialog print_dialog;

/// The print engine reports no failure to write, so a full disk shows only in a file that lacks its end.
bool is_whole_document(const QString& path)
{
    return read_file(path).trimmed().endsWith("%%EOF");
}

/// The dialog hands a free list of pages ("1,4-6") to the spooler, which then needs all of them to choose from.
bool spooler_chooses_pages(const QPrinter& printer)
{
    constexpr auto spooler_options = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);
    return printer.printEngine()->property(spooler_options).toStringList().contains("page-ranges");
}

bool run_dialog(const QString& title, int page_count)
{
    QPrinter& printer = program_printer();
    // The printer is shared, so copies and pages from the last choice are cleared here, while its
    // name and paper stay.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return print_dialog && print_dialog(printer, title, page_count);
}

} // namespace

QPrinter& program_printer()
{
    if (!the_printer) {
        the_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // With the full page in use, the painter's origin is the corner of the paper, which
        // matches the paperRect that begin_sheet() returns.
        the_printer->setFullPage(true);
        qAddPostRoutine([] { the_printer.reset(); });
    }
    return *the_printer;
}

QString printer_name()
{
    const QPrinter& printer = program_printer();
    return printer.outputFileName().isEmpty() ? printer.printerName().trimmed() : printer.outputFileName();
}

std::optional<PageRange> choose_print(const QString& title, int page_count)
{
    if (!run_dialog(title, page_count))
        return std::nullopt;

    const QPrinter& printer = program_printer();
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() == 0 || spooler_chooses_pages(printer))
        return PageRange{1, page_count};
    // With 5 pages, a choice of 3 to 9 becomes 3 to 5, and 8 to 9 becomes page 5 alone. The count
    // must be at least 1, as std::clamp needs ordered bounds.
    const int last = std::clamp(printer.toPage(), 1, page_count);
    return PageRange{std::clamp(printer.fromPage(), 1, last), last};
}

bool choose_printer_setup(const QString& title)
{
    return run_dialog(title, 1);
}

void set_print_dialog(PrintDialog dialog)
{
    print_dialog = std::move(dialog);
    // References from program_printer() dangle after this, so no PrintJob may be alive.
    the_printer.reset();
}

PrintJob::PrintJob(const QString& name) : destination_(printer_name())
{
    QPrinter& printer = program_printer();
    if (destination_.isEmpty())
        throw Failure(ENODEV, "Printer", "No printer is set up");
    printer.setDocName(name);
    // The caller draws only the chosen pages; a range left here would make the spooler choose among them again.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);

    if (!printer.outputFileName().isEmpty()) {
        staged_ = std::make_unique<StagedFile>(destination_);
        printer.setOutputFileName(staged_->path());
    }
    if (!painter_.begin(&printer)) {
        // The destructor does not run when a constructor throws, so the file name is put back here
        // before check() raises.
        end();
        check(false);
    }
}

PrintJob::~PrintJob()
{
    // A job that was not finished is aborted; after finish() the painter is inactive and this is
    // skipped.
    if (painter_.isActive())
        program_printer().abort();
    end();
}

bool PrintJob::end()
{
    const bool ended = painter_.isActive() && painter_.end();
    if (staged_)
        program_printer().setOutputFileName(destination_);
    return ended;
}

void PrintJob::check(bool done) const
{
    if (!done || program_printer().printerState() == QPrinter::Error)
        throw Failure(EIO, "Printer", "Printer error: " + destination_);
}

QRectF PrintJob::begin_sheet()
{
    QPrinter& printer = program_printer();
    // The painter begins on the first sheet, so only later ones need a new page.
    if (sheets_++ > 0)
        check(printer.newPage());
    return printer.paperRect(QPrinter::DevicePixel);
}

void PrintJob::add_page(const QPicture& page)
{
    paint_page(painter_, page, begin_sheet());
}

void PrintJob::finish()
{
    check(end());
    if (staged_) {
        // The end of the file is written when the painter ends, so this test must follow end() and
        // precede the commit.
        check(is_whole_document(staged_->path()));
        staged_->commit();
    }
}

} // namespace zento
