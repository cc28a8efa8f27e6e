#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPicture;
class QPrinter;

namespace zento {

class StagedFile;

/// The printer of the whole program: what one print dialog chose, the next one starts from.
QPrinter& program_printer();

/// Its name, or the file that it writes; empty while there is neither.
QString printer_name();

/// The first and the last page to print, counted from 1.
struct PageRange {
    int first = 1;
    int last = 1;
};

/// Asks for the printer and the pages, offering one portrait copy of them all. Empty when cancelled.
std::optional<PageRange> choose_print(const QString& title, int page_count);

/// Asks for the printer and its paper, without printing. False when cancelled.
bool choose_printer_setup(const QString& title);

/// What both choices ask through: it sets the printer up as the user chooses, and returns false to cancel. The program
/// gives its print window at start-up; tests give one that chooses as a user would.
using PrintDialog = std::function<bool(QPrinter& printer, const QString& title, int page_count)>;

/// Gives the dialog, with a fresh printer. With none given, every choice is cancelled.
void set_print_dialog(PrintDialog dialog);

/// One document on the program's printer. Every step raises a `Failure` when the printer fails;
/// a print to a file replaces an older file only when it is complete.
class PrintJob {
public:
    explicit PrintJob(const QString& name);
    ~PrintJob();
    Q_DISABLE_COPY_MOVE(PrintJob)

    /// Starts a sheet and returns its whole area in the painter's units.
    QRectF begin_sheet();
    QPainter& painter() { return painter_; }

    /// Prints a recorded page on the middle 90 % of a new sheet.
    void add_page(const QPicture& page);

    void finish();

private:
    /// Closes the document and gives the printer its own file name back.
    bool end();
    void check(bool done) const;

    QString destination_; ///< the printer's name or the file
    std::unique_ptr<StagedFile> staged_;
    QPainter painter_;
    int sheets_ = 0;
};

} // namespace zento
