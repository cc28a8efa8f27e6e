#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zento {

/// A salted PBKDF2-HMAC-SHA256 hash, as a text that begins with a marker of its own.
QString hash_password(const QString& password);
bool is_password_hash(const QString& stored);
bool password_matches(const QString& password, const QString& stored);
/// Whether a hash was made with fewer rounds than the program's own, as a weaker one of an earlier form was.
bool is_weaker_hash(const QString& stored);

/// Encrypts with AES-GCM under this installation's key file, which it creates when missing. Raises a Failure, also
/// when others may change the key file: it is then never used, nor replaced.
QString protect(const QString& secret);
bool is_protected(const QString& stored);

/// Nothing when the text was altered, or protected under another key.
std::optional<QString> unprotect(const QString& stored);

/// An HMAC-SHA256 of the text under the same key file, which it creates when missing; a change to the text, or
/// another key, gives another seal. Raises a Failure.
QByteArray seal(const QString& text);
/// The same, but nothing when there is no key file that can be used.
std::optional<QByteArray> existing_seal(const QString& text);

/// Whether there is a key file at all, usable or not.
bool key_file_exists();

/// Whether the seals made under the key file were taken over from the form of earlier releases. It is marked beside
/// the key, where only Zento writes, so that editing the settings files cannot undo it.
bool earlier_seals_taken_over();
/// Raises a Failure.
void mark_earlier_seals_taken_over();

/// The levels last stored under the key, as noted beside it, most recent last; nothing when there is no note that can
/// be believed, and an empty list when the note is of a release that noted none.
std::optional<QStringList> noted_security_levels();
/// Raises a Failure.
void note_security_levels(const QStringList& levels);

/// Whether this installation has ever had a key: the key file or the note beside it is there.
bool installation_keyed();

/// A password or code that the program is delivered with: from Config/keys.ini if that has it, else the shipped
/// default. Empty when unset. It is never to be logged or shown. A keys.ini that others may change is not used.
QString built_in_key(const QString& section, const QString& name);

/// The same, but only as delivered, whatever Config/keys.ini says.
QString shipped_key(const QString& section, const QString& name);

/// The path of Config/keys.ini when it is there but not used, since others may change it; empty otherwise.
QString refused_keys_file();

/// The same for the key file.
QString refused_key_file();

/// The file in which an administrator sets the security level and the software password for every account:
/// /etc/zento/security.ini.
QString administrator_security_file();

/// Missing, or trusted only while it and every folder above it belong to the administrator (root) and no one else may
/// write them. One that the program cannot look at is refused.
FileTrust administrator_file_trust();

/// For tests: the administrator's file lies at `path`, and belongs to the administrator while `owner` owns it.
void set_administrator_security_file(const QString& path, unsigned owner);
/// For tests: back to /etc/zento/security.ini and root.
void reset_administrator_security_file();

} // namespace zento
