/*
 * Lets tests print and send mail without a printer or a mail program. FilePrinter installs a print
 * dialog hook that sends the pages to a PDF, which pdf_pages turns back into text through
 * pdftotext. FakeMailProgram makes its own folder the whole of PATH and reads back what its script
 * wrote down there.
 */
#include "tests/support/paper.h"

#include "platform/files.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace zento::test {

QStringList pdf_pages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    QStringList pages =
        QString::fromUtf8(reader.readAllStandardOutput()).replace(QRegularExpression(" +"), " ").split('\f');
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty.
    pages.removeLast();
    return pages;
}

FilePrinter::FilePrinter(QString file) : path(std::move(file))
{
    // The fields are read when a dialog comes up, so a test may change them between two prints.
    set_print_dialog([this](QPrinter& printer, const QString& dialog_title, int page_count) {
        title = dialog_title;
        pages_offered = page_count;
        if (cancel)
            return false;
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        if (landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
        if (range) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(range->first, range->last);
        }
        return true;
    });
}

FilePrinter::~FilePrinter()
{
    set_print_dialog({});
}

FakeMailProgram::FakeMailProgram(const QString& folder, std::optional<int> exit_code)
    : folder_(folder), previous_path_(qgetenv("PATH"))
{
    make_folder(folder);
    // PATH is replaced, not extended, so that no real launcher is found.
    qputenv("PATH", folder.toUtf8());
    if (!exit_code)
        return;
    const QString script = folder + "/xdg-email";
    // A NUL after each argument keeps those with blanks or line breaks whole.
    write_file(script, "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.arguments\"\nexit " + QByteArray::number(*exit_code));
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

FakeMailProgram::~FakeMailProgram()
{
    qputenv("PATH", previous_path_);
}

QStringList FakeMailProgram::arguments() const
{
    const QString record = folder_ + "/xdg-email.arguments";
    if (!QFile::exists(record))
        return {};
    return QString::fromUtf8(QByteArrayView(read_file(record))).split(QChar(), Qt::SkipEmptyParts);
}

QString FakeMailProgram::option(const QString& name) const
{
    const QStringList all = arguments();
    return all.contains(name) ? all.value(all.indexOf(name) + 1) : QString();
}

QString FakeMailProgram::link_field(const QString& name) const
{
    // The link is the last argument; without arguments the field comes back empty.
    return QUrlQuery(QUrl(arguments().value(arguments().size() - 1))).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace zento::test
