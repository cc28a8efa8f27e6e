#pragma once

#include "platform/printer.h"

#include <QStringList>

#include <optional>

namespace zento::test {

/// The text of each page of a PDF file, with every run of blanks in a line as one blank.
QStringList pdf_pages(const QString& path);

/// While it lives, the print dialogs choose a PDF file as the printer.
class FilePrinter {
public:
    explicit FilePrinter(QString path);
    ~FilePrinter();
    Q_DISABLE_COPY_MOVE(FilePrinter)

    QStringList pages() const { return pdf_pages(path); }

    // What the user does.
    QString path;
    std::optional<PageRange> range;
    bool landscape = false;
    bool cancel = false;

    // What the last dialog showed.
    QString title;
    int pages_offered = 0;
};

/// While it lives, a script stands in for the desktop's mail launcher.
class FakeMailProgram {
public:
    /// Without an exit code there is no launcher at all.
    explicit FakeMailProgram(const QString& folder, std::optional<int> exit_code = 0);
    ~FakeMailProgram();
    Q_DISABLE_COPY_MOVE(FakeMailProgram)

    /// Empty when it was never run.
    QStringList arguments() const;
    /// The argument after an option.
    QString option(const QString& name) const;
    /// A field of the mailto link, decoded as a mail program decodes it.
    QString link_field(const QString& name) const;

private:
    QString folder_;
    QByteArray previous_path_;
};

} // namespace zento::test
