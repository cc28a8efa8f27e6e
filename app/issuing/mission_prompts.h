#pragma once

#include "platform/dates.h"

#include <QString>

#include <cstdint>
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

/// A new customer tag number; nothing when it is to stay.
std::optional<std::int32_t> ask_tag_number(std::int32_t current);

/// Asks until the answer is a size from 100 to `largest`.
int ask_log_size(int largest);

/// The delayed start that is offered first: ten minutes from now.
DayNumber default_delayed_start();

/// A typed delayed start; nothing when it is to stay.
std::optional<DayNumber> ask_delayed_start(DayNumber current, int logger_type);

/// Whether a mission with this start may be issued now. Says why not.
bool check_delayed_start(const std::optional<DayNumber>& start, int logger_type);

/// How far ahead a logger can start, in words.
QString longest_delay_text(int logger_type);

/// Names a tag among those whose pass-codes are kept.
QString tag_passcode_key(int logger_type, const QString& serial_no);

/// The pass-code for a tag: the one that it was last issued with, kept encrypted; else the one given at a first issue
/// in this run, or else the stored one of the configuration. Never logged or shown.
int issuing_passcode(const QString& tag_key);

/// Keeps, encrypted, the pass-code that a tag has accepted, so that it can be stopped and issued after a restart. When
/// it cannot, the user is told to note it.
void remember_tag_passcode(const QString& tag_key, int passcode);

/// Whether the factory pass-code stands in for the tag's own: none kept for the tag can be read, nor the one of the
/// configuration, because the key that encrypts them is missing or another.
bool kept_passcode_lost(const QString& tag_key);

/// At a tag's first issue, has the user choose its pass-code, which issuing_passcode() gives from then on. Only a
/// VT450 Mk1 asks without `prompt_for_passcode`. False when the user gave none, and has been told what that means.
bool choose_first_passcode(int logger_type, const QString& tag_key);

/// At a tag's first issue, whether the user wants to enter an owner manifest.
bool wants_owner_manifest();

} // namespace zento
