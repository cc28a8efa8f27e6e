#pragma once

#include <QString>

#include <optional>

namespace zento {

/// The pass-code kept, encrypted, for one logger under `section` of Config/user.ini; nothing when none is kept or the
/// kept one cannot be read back.
std::optional<int> kept_passcode(const QString& section, const QString& key);

/// Keeps a pass-code that a logger has taken. False, after a line in the log, when it cannot be kept; the user is
/// then to be told `passcode_not_kept_text()`.
bool keep_passcode(const QString& section, const QString& key, int passcode);

QString passcode_not_kept_text();

/// Whether to issue with the factory pass-code, as the configuration's cannot be used: why, and the question.
QString factory_passcode_question();

} // namespace zento
