#include "platform/mail.h"

#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <memory>

namespace zento {
namespace {

/// The launcher fails at once or, with some mail programs, runs for as long as the message is open.
constexpr int launch_milliseconds = 3000;

/// The launcher's exit codes for "no such program" and "it could not be started".
constexpr int tool_not_found = 3;
constexpr int action_failed = 4;

QString launcher()
{
    return QStandardPaths::findExecutable("xdg-email");
}

[[noreturn]] void fail(int number, const QString& description)
{
    throw Failure(number, "Email", description);
}

QString lasting_copy(const QString& path, const QString& folder)
{
    make_folder(folder);
    const QFileInfo source(path);
    QTemporaryFile copy(folder + '/' + source.completeBaseName() + "_XXXXXX." + source.suffix());
    if (!copy.open())
        fail(EIO, copy.errorString());
    write_file(copy.fileName(), read_file(path));
    copy.setAutoRemove(false);
    return copy.fileName();
}

/// The launcher hands each of its own arguments through the shell's `echo`, which eats backslash sequences such as
/// `\c` and `\0054`. So the subject and the body travel inside a link that is encoded here, where no backslash is
/// left; the mail program decodes it to exactly what was written.
QString mailto_link(const MailMessage& message)
{
    QStringList fields;
    if (!message.subject.isEmpty())
        fields << "subject=" + QString::fromLatin1(QUrl::toPercentEncoding(message.subject));
    // A link's line breaks are CR LF.
    if (const QString text = QString(message.text).remove('\r'); !text.trimmed().isEmpty())
        fields << "body=" + QString::fromLatin1(QUrl::toPercentEncoding(QString(text).replace('\n', "\r\n")));
    const QString link = "mailto:" + QString::fromLatin1(QUrl::toPercentEncoding(message.address, "@"));
    return fields.isEmpty() ? link : link + '?' + fields.join('&');
}

QStringList launcher_arguments(const MailMessage& message, const QString& keep_folder)
{
    QStringList arguments{"--utf8"};
    for (const QString& path : message.attachments)
        arguments << "--attach" << lasting_copy(path, keep_folder);
    return arguments << mailto_link(message);
}

void launch(const QStringList& arguments)
{
    // It has no parent: destroying it would end the mail program, and the message with it.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(launcher(), arguments);
    const bool started = process->waitForStarted();

    if (started && !process->waitForFinished(launch_milliseconds)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return;
    }
    const std::unique_ptr<QProcess> ended(process);
    const int code = ended->exitCode();
    if (!started || code == tool_not_found || code == action_failed)
        fail(ENOENT, "Unable to locate email client");
    if (ended->exitStatus() != QProcess::NormalExit || code != 0)
        fail(code, "The email client did not take the message");
}

} // namespace

bool mail_program_available()
{
    // The launcher prefers the program that MAILER names.
    return !launcher().isEmpty() &&
           (!qEnvironmentVariableIsEmpty("MAILER") || desktop_has_program_for("x-scheme-handler/mailto"));
}

bool is_mail_address(const QString& address)
{
    // Quotes, commas, "?", "&" and "%" would let an address add to the launcher's mailto link, or to the command
    // line that it builds for the mail program, so only the plain form passes.
    static const QRegularExpression form(
        R"(\A[\p{L}\p{N}_+]([\p{L}\p{N}_+-]*)(\.[\p{L}\p{N}_+-]+)*)"
        R"(@([\p{L}\p{N}]([\p{L}\p{N}-]*[\p{L}\p{N}])?\.)+[\p{L}\p{N}][\p{L}\p{N}-]*[\p{L}\p{N}]\z)");
    constexpr qsizetype longest_address = 254;
    return address.size() <= longest_address && form.match(address).hasMatch();
}

void send_mail(const MailMessage& message, const QString& keep_folder)
{
    if (!is_mail_address(message.address))
        fail(EINVAL, "This is not an email address");
    if (message.subject.contains('\n') || message.subject.contains('\r'))
        fail(EINVAL, "The subject must be a single line");
    launch(launcher_arguments(message, keep_folder));
}

} // namespace zento
