#pragma once

#include "app/core/kept_passcodes.h"

#include "platform/dates.h"

#include <QString>

#include <optional>

/// The questions and checks that all issue windows and sequences share.
namespace zento {

/// The text of a set-point or a delayed start that is off, and whether `text` is that, ignoring case.
QString not_set_text();
bool is_not_set(const QString& text);

/// A text of the language file's section for the Mk3 issue window.
QString mk3_form_text(const char* key);

/// Two string-table texts with an empty line between them.
QString two_paragraphs(int first_text, int second_text);

/// The delayed start that is offered first: ten minutes from now.
DayNumber default_delayed_start();

/// Whether a typed delayed start lies far enough ahead, and no further than the logger can wait.
bool is_typed_start_allowed(DayNumber start, int logger_type);

/// Why a mission with this start may not be issued now; nothing when it may.
std::optional<QString> delayed_start_problem(const std::optional<DayNumber>& start, int logger_type);

/// How far ahead a logger can start, in words.
QString longest_delay_text(int logger_type);

/// Names a tag among those whose pass-codes are kept.
QString tag_passcode_key(int logger_type, const QString& serial_no);

/// The pass-code for a tag: the one that it was last issued with, kept encrypted; else the one given at a first issue
/// in this run, or else the stored one of the configuration. Never logged or shown.
int issuing_passcode(const QString& tag_key);

/// Keeps, encrypted, the pass-code that a tag has accepted, so that it can be stopped and issued after a restart.
/// False, after a line in the log, when it cannot; the user is then to be told passcode_not_kept_text().
bool remember_tag_passcode(const QString& tag_key, int passcode);

/// Asks the user to note the pass-code, which could not be kept.

/// Whether the factory pass-code stands in for the tag's own: none kept for the tag can be read, nor the one of the
/// configuration, because the key that encrypts them is missing or another.
bool kept_passcode_lost(const QString& tag_key);

} // namespace zento
