#pragma once

#include <QString>

namespace zento {

/// How the firm whose name is on the program is reached.
inline const QString firm_web_address = QStringLiteral("www.example.com");
inline const QString firm_email_address = QStringLiteral("returns@example.com");
inline const QString firm_telephone = QStringLiteral("+44 1632 960000");
inline const QString firm_postal_address = QStringLiteral("Example Ltd, 1 Example Street, Example Town, EX1 1EX");

} // namespace zento
