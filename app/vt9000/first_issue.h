#pragma once

#include "app/core/kept_passcodes.h"

#include <QString>

#include <optional>

/// What a VT9000 keeps of the pass-code chosen at its first issue.
namespace zento {

/// What the user is asked when a VT9000 turns out, in the middle of its issue, never to have been issued. The window
/// that issues it answers.
class FirstIssueQuestions {
public:
    virtual ~FirstIssueQuestions() = default;
    /// The confirmed name, or the text for "not set" when the user wants to give none.
    virtual QString owner_name() = 0;
    /// `program_passcode`, or another one that the user has typed twice.
    virtual int passcode(int program_passcode) = 0;
};

/// Records the pass-code chosen at a first issue, protected, among the user's settings; 0 at a re-issue.
void record_chosen_passcode(int passcode);

/// The pass-code that the logger was given at its first issue, kept encrypted; nothing when none is kept for it or the
/// kept one cannot be read. Never logged or shown.
std::optional<int> kept_logger_passcode(const QString& serial);

/// Keeps, encrypted, the pass-code that the logger is started with, for its later stops and starts. False, after a
/// line in the log, when it cannot; the user is then to be told passcode_not_kept_text().
bool keep_logger_passcode(const QString& serial, int passcode);

} // namespace zento
