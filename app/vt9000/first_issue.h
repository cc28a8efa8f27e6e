#pragma once

#include <QString>

#include <optional>

/// What the user is asked when a VT9000 is issued for the first time.
namespace zento {

/// The confirmed name, or the text for "not set" when the user wants to give none.
QString ask_owner_name();

/// `program_passcode`, or another one that the user has typed twice.
int choose_passcode(int program_passcode);

/// Records the pass-code chosen at a first issue, protected, among the user's settings; 0 at a re-issue.
void record_chosen_passcode(int passcode);

/// The pass-code that the logger was given at its first issue, kept encrypted; nothing when none is kept for it or the
/// kept one cannot be read. Never logged or shown.
std::optional<int> kept_logger_passcode(const QString& serial);

/// Keeps, encrypted, the pass-code that the logger is started with, for its later stops and starts. When it cannot,
/// the user is told to note it.
void keep_logger_passcode(const QString& serial, int passcode);

} // namespace zento
