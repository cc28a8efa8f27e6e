#pragma once

#include <QString>

namespace zento {

/// How the firm whose name is on the program is reached.
inline const QString firm_web_address = QStringLiteral("www.example.com");

} // namespace zento
