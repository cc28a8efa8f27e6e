#pragma once

#include <QString>

#include <optional>

namespace zento {

/// A salted PBKDF2-HMAC-SHA256 hash, as a text that begins with a marker of its own.
QString hash_password(const QString& password);
bool is_password_hash(const QString& stored);
bool password_matches(const QString& password, const QString& stored);

/// Encrypts with AES-GCM under this installation's key file, which it creates when missing. Raises a Failure.
QString protect(const QString& secret);
bool is_protected(const QString& stored);

/// Nothing when the text was altered, or protected under another key.
std::optional<QString> unprotect(const QString& stored);

/// A password or code that the program is delivered with: from Config/keys.ini if that has it, else the shipped
/// default. Empty when unset. It is never to be logged or shown.
QString built_in_key(const QString& section, const QString& name);

} // namespace zento
