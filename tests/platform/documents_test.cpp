/*
 * Follows documents on their way out of the program: pages to a sheet or printer, text to a PDF, a
 * picture to a metafile, and mail or web pages to other programs. Results are read back by
 * independent means, such as a PDF text reader, a metafile converter or the arguments that a small
 * shell script recorded. Those scripts lie in a bin folder of the sandbox and answer in place of
 * the desktop's tools. Tests that change environment variables or process limits put them back
 * through a scope guard, even when an assertion leaves the test early.
 */
#include "platform/desktop.h"
#include "platform/emf.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/mail.h"
#include "platform/page.h"
#include "platform/pdf.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <csignal>
#include <sys/resource.h>

namespace zento::test {
namespace {

using Documents = SandboxTest;

TEST_F(Documents, APageFillsTheMiddleOfAnySheet)
{
    Page page;
    page.painter().fillRect(QRect(QPoint(), page_units), Qt::black);
    const QPicture picture = page.finish();

    // The two densities are about 96 and 600 dots per inch. The sheet has 200 by 400 pixels in
    // both cases, so the page must cover the same pixels whatever the density says.
    for (const int dots_per_metre : {3780, 23622}) {
        QImage sheet(200, 400, QImage::Format_RGB32);
        sheet.setDotsPerMeterX(dots_per_metre);
        sheet.setDotsPerMeterY(dots_per_metre);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        paint_page(painter, picture, sheet.rect());
        // The black area has to begin about 10 pixels from the sides and 20 from the top and
        // bottom, a twentieth of each length. The points lie a pixel or two to either side of that
        // edge, which leaves room for rounding.
        for (const QPoint inside : {QPoint(11, 21), QPoint(188, 378)})
            EXPECT_EQ(sheet.pixelColor(inside), QColor(Qt::black));
        for (const QPoint outside : {QPoint(8, 21), QPoint(11, 18), QPoint(191, 378), QPoint(188, 381)})
            EXPECT_EQ(sheet.pixelColor(outside), QColor(Qt::white));
    }
}

TEST_F(Documents, ThePrinterReportsTheChosenRangeAndItsFailures)
{
    // The folder does not exist, so the print file cannot be created.
    FilePrinter printer(sandbox.path("missing/print.pdf"));
    // The range reaches past the report's five pages and must come back cut to 2 to 5.
    printer.range = PageRange{2, 9};
    const auto range = choose_print("Report", 5);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->first, 2);
    EXPECT_EQ(range->last, 5);
    // The failure must show when the job starts, before any page has been made for it.
    EXPECT_THROW(PrintJob("Report"), Failure);

    // The same printer is used again with a path that works, to show that the failed job does not
    // block the next one.
    printer.path = sandbox.path("print.pdf");
    ASSERT_TRUE(choose_print("Report", 5));
    PrintJob job("Report");
    Page page;
    page.text(0, 0, "Second attempt");
    job.add_page(page.finish());
    job.finish();
    EXPECT_THAT(printer.pages(), testing::ElementsAre("Second attempt\n"));
}

TEST_F(Documents, APrintThatDoesNotFitTheDiskFailsAndKeepsTheOlderFile)
{
    const FilePrinter printer(sandbox.path("print.pdf"));
    write_file(printer.path, "older");
    ASSERT_TRUE(choose_print("Report", 1));
    PrintJob job("Report");
    job.add_page(Page().finish());
    {
        // The limit on file size plays the full disk: a write past it fails for this process
        // alone.
        rlimit usual;
        getrlimit(RLIMIT_FSIZE, &usual);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write returns an error that the job can report, so this has to come before
        // the limit is set.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, handler);
        });
        // Lowers just the soft limit. A process without privileges could not raise the hard limit
        // again, and the guard would fail to restore it.
        const rlimit nearly_full{.rlim_cur = 500, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearly_full);
        EXPECT_THROW(job.finish(), Failure);
    }
    // The older content shows that the failed job did not write straight over the file.
    EXPECT_EQ(read_file(printer.path), "older");
    EXPECT_EQ(printer_name(), printer.path);
}

TEST_F(Documents, ANarrowedPdfTextLosesNoCharacter)
{
    PdfDocument pdf({.title = "Title"});
    // The last argument limits the width to 150, so the text has to be squeezed. Cutting it off
    // would lose digits.
    pdf.text(100, 100, "-1234567.891", 150);
    // Placed at the same height as the number, so the reader returns both as one line.
    pdf.text(400, 100, "21.5 °C");
    pdf.save(sandbox.path("a.pdf"));
    EXPECT_THAT(pdf_pages(sandbox.path("a.pdf")), testing::ElementsAre("-1234567.891 21.5 °C\n"));
}

TEST_F(Documents, AnotherReaderGetsThePictureBackFromTheMetafile)
{
    // In a 24-bit bitmap five pixels take 15 bytes, and a row is filled up to 16.
    QImage picture(5, 3, QImage::Format_RGB32); // its rows need padding
    picture.fill(Qt::white);
    // Different colours in opposite corners reveal a picture that is upside down, mirrored or has
    // red and blue exchanged.
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(4, 2, Qt::blue);
    write_file(sandbox.path("a.emf"), encode_emf(picture, {50, 30}));

    ASSERT_EQ(QProcess::execute("emf2svg-conv", {"-i", sandbox.path("a.emf"), "-o", sandbox.path("a.svg")}), 0);
    // The converter embeds the picture in the SVG as base64 data, which is cut out up to the
    // closing quote.
    const auto embedded = QRegularExpression("base64,([^\"]+)").match(read_file(sandbox.path("a.svg")));
    const QImage read = QImage::fromData(QByteArray::fromBase64(embedded.captured(1).toLatin1()));
    EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == picture);
}

TEST_F(Documents, ALauncherAloneIsNoMailProgram)
{
    const FakeMailProgram program(sandbox.path("bin"));
    const QString query = sandbox.path("bin/xdg-mime");
    // The script replaces the tool that names the default program for a type. It prints an empty
    // line in the first round and a program's desktop file in the second.
    for (const QByteArray& handler : QByteArrayList{"", "mail.desktop"}) {
        write_file(query, QByteArray("#!/bin/sh\necho " + handler));
        QFile::setPermissions(query, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A MAILER variable also counts as a mail program, so the expected answer allows for one
        // set where the tests run.
        EXPECT_EQ(mail_program_available(), !handler.isEmpty() || !qEnvironmentVariableIsEmpty("MAILER"));
    }
}

TEST_F(Documents, APageOpensOnlyWithAProgramForItsOwnTypeOrABrowser)
{
    const FakeMailProgram nothing_else(sandbox.path("bin"), std::nullopt);
    const QByteArray browser = qgetenv("BROWSER");
    // A browser named in the environment would be enough to show a page and would hide what is
    // tested here.
    qunsetenv("BROWSER");
    const auto restore = qScopeGuard([&] { qputenv("BROWSER", browser); });
    const QString query = sandbox.path("bin/xdg-mime");
    // The third argument is the type in question. An editor is named for plain text and nothing
    // for other types, with success as the exit status in both cases.
    write_file(query, "#!/bin/sh\n[ \"$3\" = text/plain ] && echo editor.desktop\nexit 0\n");
    QFile::setPermissions(query, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write_file(sandbox.path("guide.html"), "<html><body>Guide</body></html>");
    // A launcher starts whatever it is given, and cannot tell afterwards that it found nothing to start it with.
    const QString launcher = sandbox.path("bin/xdg-open");
    // Records whatever it is asked to open, so that a launch leaves a file behind.
    write_file(launcher, "#!/bin/sh\necho \"$1\" >> \"$0.started\"\n");
    QFile::setPermissions(launcher, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(desktop_has_program_for("text/plain"));
    EXPECT_FALSE(can_show(sandbox.path("guide.html"))) << "an editor for plain text shows no web page";
    EXPECT_FALSE(can_browse());
    EXPECT_FALSE(open_file(sandbox.path("guide.html")));
    EXPECT_FALSE(open_link("https://www.example.org"));
    // A launcher may run on in the background. Without the wait its file could be missing just
    // because it had not been written yet.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(launcher + ".started"));

    // A browser found by its program name is enough, although no program is registered for the
    // type.
    const QString browser_program = sandbox.path("bin/lynx");
    write_file(browser_program, "#!/bin/sh\n");
    QFile::setPermissions(browser_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(can_show(sandbox.path("guide.html")));
}

TEST_F(Documents, MailPassesPlainArgumentsAndALastingAttachment)
{
    const FakeMailProgram program(sandbox.path("bin"));
    write_file(sandbox.path("graph.bmp"), "picture");
    // The subject holds characters that a shell would act on. It has to arrive unchanged, as text.
    send_mail({"qa@example.com", "$(reboot); 'x'", "one\r\ntwo", {sandbox.path("graph.bmp")}}, sandbox.path("kept"));
    // With the original gone, the attachment can be read only if send_mail made a copy of its own.
    remove_file(sandbox.path("graph.bmp"));

    const QUrl link(program.arguments().last());
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(), "qa@example.com");
    EXPECT_EQ(program.link_field("subject"), "$(reboot); 'x'");
    EXPECT_EQ(program.link_field("body"), "one\r\ntwo");
    EXPECT_EQ(read_file(program.option("--attach")), "picture");

    // As a separate argument this subject would read as an option. It has to stay within the link.
    send_mail({"qa@example.com", "--help", {}, {}}, sandbox.path("kept"));
    EXPECT_FALSE(program.arguments().contains("--help"));
    EXPECT_EQ(program.arguments().last(), "mailto:qa@example.com?subject=--help");
}

TEST_F(Documents, TheMailProgramGetsTheBodyAsWrittenThroughTheRealLauncher)
{
    // No fake program here: the test needs the real xdg-email and fails where it is not installed.
    const QString launcher = QStandardPaths::findExecutable("xdg-email");
    ASSERT_FALSE(launcher.isEmpty());
    // The launcher hands a MAILER the link as its one argument.
    const QString mailer = sandbox.path("mailer");
    // Writes with printf '%s', which leaves backslashes in the link alone, into a file named after
    // the script.
    write_file(mailer, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.link\"\n");
    QFile::setPermissions(mailer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray previous = qgetenv("MAILER");
    qputenv("MAILER", mailer.toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("MAILER", previous); });

    // Some shells' echo and printf act on such sequences: \c ends the output and \0054 becomes a
    // comma. The characters %, &, ? and = have a meaning in a link and must be encoded.
    const QString subject = "Probe \\c 2 \\0054 % & ?=";
    const QString body = "C:\\Logs\\cold\\0054\\n \\c cut?\n\\t 50% & more=1 \\\\ é €";
    send_mail({"qa@example.com", subject, body, {}}, sandbox.path("kept"));

    const QUrl link(QString::fromUtf8(read_file(mailer + ".link")));
    EXPECT_EQ(link.path(), "qa@example.com");
    EXPECT_EQ(QUrlQuery(link).queryItemValue("subject", QUrl::FullyDecoded), subject);
    // The real line break becomes CR LF, while the backslash followed by n stays as two
    // characters.
    EXPECT_EQ(QUrlQuery(link).queryItemValue("body", QUrl::FullyDecoded), QString(body).replace("\n", "\r\n"));
}

TEST_F(Documents, MailRefusesWhatCouldPassForAnOptionOrAHeader)
{
    for (const char* address :
         {"qa@example.com", "first.last+cold_room@lab-2.example.co.uk", "jürgen@kühlhaus.de", "a@example.xn--p1ai"})
        EXPECT_TRUE(is_mail_address(QString::fromUtf8(address))) << address;

    // The launcher ends with status 3, which matters only for the last check, as nothing before it
    // may get as far as starting it.
    const FakeMailProgram program(sandbox.path("bin"), 3);
    // These would add an option, a header, an attachment or a second recipient, or are malformed,
    // such as a domain without a dot or two dots in a row.
    for (const char* address :
         {"--attach@example.com", "a@example.com\nBcc: b@example.com", "a@example.com\n",
          "mailto:a@example.com?attach=/etc/passwd", "nobody", "ops@example.com',attachment='/etc/passwd'",
          "a@b?attach=/etc/shadow", "a@example.com%0ABcc:b@example.com", "$(reboot)@example.com",
          "a@example.com&cc=b@example.com", "a@example.com,b@example.com", "a@example.com b@example.com",
          "\"a\"@example.com", "a@example", "a@-example.com", ".a@example.com", "a..b@example.com"})
        EXPECT_THROW(send_mail({address, "Graph"}, sandbox.home()), Failure) << address;
    EXPECT_THROW(send_mail({"a@example.com", "Graph\r\nBcc: b@example.com"}, sandbox.home()), Failure);
    // Empty arguments show that the refusals came before the launcher was started. This must
    // precede the next call, which does start it.
    EXPECT_TRUE(program.arguments().isEmpty());

    EXPECT_THROW(send_mail({"a@example.com", "Graph"}, sandbox.home()), Failure) << "the launcher found no program";
}

} // namespace
} // namespace zento::test
