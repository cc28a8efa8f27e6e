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

/// False for a text that is no mail address, or that the mail program could take for an option or a header.
bool is_mail_address(const QString& address);

/// Hands the message to the user's mail program. That program reads the attachments whenever it likes, so it
/// gets copies, which stay in `keep_folder`. Raises a `Failure`.
void send_mail(const MailMessage& message, const QString& keep_folder);

} // namespace zento
