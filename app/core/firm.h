#pragma once

#include <QString>

namespace zento {

/// How the firm that supports the loggers is reached, as the main INI file's section [FIRM] gives it. Every part is
/// empty until the installer fills it in, and a page leaves out what is empty.
struct FirmContact {
    QString web_address;    ///< WEB_ADDRESS, such as www.example.org
    QString email_address;  ///< EMAIL
    QString telephone;      ///< TELEPHONE
    QString return_address; ///< RETURN_ADDRESS: the firm's name and postal address on one line
};

/// Read afresh at each call, so that an edit of the file counts from the next page on.
FirmContact firm_contact();

/// The web address as a link: "https://" is put before an address that names no scheme.
QString firm_web_link(const QString& web_address);

} // namespace zento
