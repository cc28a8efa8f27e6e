#pragma once

#include <QString>
#include <QStringList>

namespace zento {

struct MailMessage {
    QString address;
    QString subject;
    QString text;
    QStringList attachments; ///< full paths
};

/// False when the desktop has nothing that takes a message.
bool mail_program_available();

/// True only for a plain address: letters, digits, "_", "+", "-" and dots before the "@", and a domain name after it.
/// Nothing in such an address can become an option, a header or a further argument of the mail program.
bool is_mail_address(const QString& address);

/// Hands the message to the user's mail program. That program reads the attachments whenever it likes, so it
/// gets copies, which stay in `keep_folder`. Raises a `Failure`.
void send_mail(const MailMessage& message, const QString& keep_folder);

} // namespace zento
