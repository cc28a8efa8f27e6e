/*
 * Hashes passwords, encrypts secrets and seals texts, and looks up the keys and the security file
 * that go with them. Encryption and seals share one random key in secret.key, which protect() and
 * seal() create on first need, while unprotect() and existing_seal() only use one that is there.
 * The note in secret.form records that the earlier seals were taken over and which security levels
 * were stored last. For the administrators' file, every folder on the way is judged as well as the
 * file itself.
 */
#include "platform/secrets.h"

#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zento {
namespace {

// A stored hash is this marker and then the rounds, the salt and the hash, the last two in
// hexadecimal, with a dollar sign between them.
constexpr QLatin1String hash_marker("$pbkdf2-sha256$");
// Each stored hash carries its own count, so raising this leaves older ones valid and makes
// is_weaker_hash() report them. It must stay within most_hash_rounds.
constexpr int hash_rounds = 600'000;
constexpr int most_hash_rounds = 10'000'000; // A damaged count must not freeze the program.
constexpr int salt_size = 16;
constexpr int hash_size = 32;

constexpr QLatin1String protected_marker("$aes-gcm$");
constexpr int key_size = 32;
// This is the nonce length that OpenSSL assumes for GCM, so aes_gcm() sets none. Another length
// would need that call, and would shift the fields in texts already stored.
constexpr int nonce_size = 12;
constexpr int tag_size = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* in(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void require(bool succeeded)
{
    if (!succeeded)
        throw Failure(invalid_argument, "Zento", "The encryption library failed");
}

QByteArray random_bytes(int count)
{
    QByteArray bytes(count, '\0');
    // A failure raises, so the zero-filled buffer is never returned as if it were random.
    require(RAND_bytes(out(bytes), count) == 1);
    return bytes;
}

QByteArray pbkdf2(const QString& password, const QByteArray& salt, int rounds)
{
    const QByteArray text = password.toUtf8();
    QByteArray hash(hash_size, '\0');
    require(PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()), in(salt), int(salt.size()), rounds, EVP_sha256(),
                              hash_size, out(hash)) == 1);
    return hash;
}

QString key_path()
{
    return config_folder() + "/secret.key";
}

QString taken_over_path()
{
    return config_folder() + "/secret.form";
}

QString keys_file_path()
{
    return config_folder() + "/keys.ini";
}

// This first line does not begin with level_note, so noted_security_levels() passes over it.
// Whether the seals are taken over depends on the file alone, not on this wording.
constexpr QByteArrayView taken_over_note = "The seals under secret.key cover the password record.\n";
// Each level that was stored last, as it stands in Zento.ini, so that one put back from an earlier copy is known.
constexpr QByteArrayView level_note = "LEVEL=";

const IniFile& shipped_keys()
{
    // Loaded on first use and kept until the program ends. If loading raises, the next call tries
    // again.
    static const IniFile shipped = IniFile::load(installed_data_folder() + "/keys.ini");
    return shipped;
}

struct AdministratorFile {
    QString path = QStringLiteral("/etc/zento/security.ini");
    uid_t owner = 0;
};

// The one shared setting of path and owner, which the set and reset functions at the end replace
// as a whole.
AdministratorFile& administrator_file()
{
    static AdministratorFile file;
    return file;
}

/// Whoever may write a folder on the way may put another file in its place. A folder that all may write but whose
/// sticky bit is set, such as /tmp, lets no one else move what is in it.
bool administrators_alone(const struct stat& status)
{
    const bool owned = status.st_uid == 0 || status.st_uid == administrator_file().owner;
    // A folder with mode 1777 passes and one with 0777 does not. On a regular file the sticky bit
    // does not help, so 0664 fails while 0644 passes.
    const bool closed =
        !(status.st_mode & (S_IWGRP | S_IWOTH)) || (S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX));
    return owned && closed;
}

/// The folder and every one above it.
bool folders_alone(QString folder)
{
    // From /etc/zento this goes to /etc and then to /, where it ends. The folder must be absolute,
    // since a relative one would end at "." and never reach the root.
    for (;; folder = QFileInfo(folder).path()) {
        struct stat status;
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
            !administrators_alone(status))
            return false;
        if (folder == "/")
            return true;
    }
}

/// Empty when the file is missing or damaged. One that others may change raises a Failure, and is never replaced.
QByteArray stored_key()
{
    const FileTrust trust = private_file_trust(key_path());
    if (trust == FileTrust::Refused)
        throw Failure(EACCES, "Zento", "Others may change the key file, so it is not used: " + key_path());
    const QByteArray key = trust == FileTrust::Trusted ? read_file(key_path()) : QByteArray();
    // A key of any other length, say 31 bytes from a file cut short, counts as absent.
    return key.size() == key_size ? key : QByteArray();
}

QByteArray stored_or_new_key()
{
    QByteArray key = stored_key();
    // A new key cannot open what protect() made with an earlier one, nor repeat its seals.
    if (key.isEmpty()) {
        key = random_bytes(key_size);
        make_folder(config_folder());
        // Written before it is returned, so nothing is encrypted with a key that could not be
        // stored.
        write_file(key_path(), key, FileAccess::OwnerOnly);
    }
    return key;
}

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { Decrypt = 0, Encrypt = 1 };

/// Encrypting yields the tag; decrypting checks it, and gives nothing when it does not fit.
std::optional<QByteArray> aes_gcm(Direction direction, const QByteArray& key, const QByteArray& nonce,
                                  const QByteArray& input, QByteArray& tag)
{
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // GCM does not pad, so the output is as long as the input.
    QByteArray output(input.size(), '\0');
    int count = 0;
    require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), direction) == 1);
    require(EVP_CipherUpdate(cipher.get(), out(output), &count, in(input), int(input.size())) == 1);
    // The expected tag must be set before the final step, which compares it. Until then the
    // decrypted bytes are unverified, and a mismatch drops them.
    if (direction == Decrypt)
        require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, tag_size, tag.data()) == 1);
    if (EVP_CipherFinal_ex(cipher.get(), out(output) + count, &count) != 1)
        return std::nullopt;
    // The tag exists only once the final step has run.
    if (direction == Encrypt)
        require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, tag_size, tag.data()) == 1);
    return output;
}

} // namespace

QString hash_password(const QString& password)
{
    // A fresh salt makes two hashes of one password differ, so they can be compared only through
    // password_matches().
    const QByteArray salt = random_bytes(salt_size);
    const QByteArrayList fields{QByteArray::number(hash_rounds), salt.toHex(),
                                pbkdf2(password, salt, hash_rounds).toHex()};
    return hash_marker + QString::fromLatin1(fields.join('$'));
}

bool is_password_hash(const QString& stored)
{
    return stored.startsWith(hash_marker);
}

bool password_matches(const QString& password, const QString& stored)
{
    const QByteArrayList fields = stored.mid(hash_marker.size()).toLatin1().split('$');
    if (!is_password_hash(stored) || fields.size() != 3)
        return false;

    // A count that is not a number reads as 0 and is refused below.
    const int rounds = fields[0].toInt();
    const QByteArray expected = QByteArray::fromHex(fields[2]);
    if (rounds < 1 || rounds > most_hash_rounds || expected.size() != hash_size)
        return false;
    // The comparison takes the same time wherever the bytes differ. It reads hash_size bytes from
    // both sides, which is why the length of the expected hash is checked first.
    return CRYPTO_memcmp(in(pbkdf2(password, QByteArray::fromHex(fields[1]), rounds)), in(expected), hash_size) == 0;
}

bool is_weaker_hash(const QString& stored)
{
    const QByteArrayList fields = stored.mid(hash_marker.size()).toLatin1().split('$');
    // A hash with 100000 rounds counts as weaker, and so does one with an unreadable count, which
    // reads as 0.
    return is_password_hash(stored) && fields.value(0).toInt() < hash_rounds;
}

QString protect(const QString& secret)
{
    // GCM must not use a nonce twice with the same key, so each call draws a new one.
    const QByteArray nonce = random_bytes(nonce_size);
    QByteArray tag(tag_size, '\0');
    const auto encrypted = aes_gcm(Encrypt, stored_or_new_key(), nonce, secret.toUtf8(), tag);
    require(encrypted.has_value());
    // The nonce and the tag go in front, where unprotect() finds them by their fixed sizes: a
    // secret of 5 bytes gives 12 + 16 + 5 = 33 bytes before the Base64.
    return protected_marker + QString::fromLatin1((nonce + tag + *encrypted).toBase64());
}

bool is_protected(const QString& stored)
{
    return stored.startsWith(protected_marker);
}

std::optional<QString> unprotect(const QString& stored)
{
    const QByteArray bytes = QByteArray::fromBase64(stored.mid(protected_marker.size()).toLatin1());
    // Exactly 28 bytes are accepted, as that is what an empty secret leaves.
    if (!is_protected(stored) || bytes.size() < nonce_size + tag_size)
        return std::nullopt;

    try {
        // stored_key() raises when others may change the key file; here that ends like a missing
        // key or a wrong tag, in an empty result.
        const QByteArray key = stored_key();
        if (key.isEmpty())
            return std::nullopt;
        QByteArray tag = bytes.sliced(nonce_size, tag_size);
        const auto secret = aes_gcm(Decrypt, key, bytes.first(nonce_size), bytes.sliced(nonce_size + tag_size), tag);
        return secret ? std::optional(QString::fromUtf8(*secret)) : std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

QByteArray seal(const QString& text)
{
    const QByteArray key = stored_or_new_key();
    const QByteArray bytes = text.toUtf8();
    // The buffer has room for the largest digest and is cut to the 32 bytes that SHA-256 yields.
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    require(HMAC(EVP_sha256(), key.constData(), int(key.size()), in(bytes), std::size_t(bytes.size()), out(digest),
                 &size) != nullptr);
    digest.truncate(size);
    return digest;
}

std::optional<QByteArray> existing_seal(const QString& text)
{
    try {
        // seal() would create a missing key, so its presence is checked first.
        if (stored_key().isEmpty())
            return std::nullopt;
        return seal(text);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

bool key_file_exists()
{
    // True also for a key file that is damaged or refused, which stored_key() does not hand out.
    return private_file_trust(key_path()) != FileTrust::Missing;
}

bool earlier_seals_taken_over()
{
    return private_file_trust(taken_over_path()) == FileTrust::Trusted;
}

void mark_earlier_seals_taken_over()
{
    // This replaces the whole file, so levels noted before are lost.
    write_file(taken_over_path(), taken_over_note, FileAccess::OwnerOnly);
}

// No value means that the note is absent, refused or unreadable; an empty list means that it is
// there without levels.
std::optional<QStringList> noted_security_levels()
{
    if (!earlier_seals_taken_over())
        return std::nullopt;
    try {
        QStringList levels;
        for (const QByteArray& line : read_file(taken_over_path()).split('\n')) {
            if (line.startsWith(level_note))
                levels += QString::fromLatin1(line.mid(level_note.size())).trimmed();
        }
        return levels;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void note_security_levels(const QStringList& levels)
{
    // The file is written anew with its first line, so noting levels also marks the seals as taken
    // over. A level must be a single line of Latin-1 without spaces around it to be read back
    // unchanged.
    QByteArray note = taken_over_note.toByteArray();
    for (const QString& level : levels)
        note += level_note.toByteArray() + level.toLatin1() + '\n';
    write_file(taken_over_path(), note, FileAccess::OwnerOnly);
}

bool installation_keyed()
{
    // Either file is enough, even one that is refused, so deleting the key alone does not make the
    // installation look new.
    return key_file_exists() || private_file_trust(taken_over_path()) != FileTrust::Missing;
}

QString built_in_key(const QString& section, const QString& name)
{
    // The user writes this file by hand, and an editor may leave it open to everyone.
    if (private_file_trust(keys_file_path()) == FileTrust::Trusted) {
        // An entry in the user's file goes before the shipped one; a section or name that it lacks
        // falls through.
        if (const auto value = IniFile::load(keys_file_path()).value(section, name))
            return *value;
    }
    return shipped_key(section, name);
}

QString shipped_key(const QString& section, const QString& name)
{
    // Empty when the shipped file has no such entry.
    return shipped_keys().value(section, name).value_or(QString());
}

QString refused_keys_file()
{
    return private_file_trust(keys_file_path()) == FileTrust::Refused ? keys_file_path() : QString();
}

QString refused_key_file()
{
    return private_file_trust(key_path()) == FileTrust::Refused ? key_path() : QString();
}

} // namespace zento

namespace zento {

QString administrator_security_file()
{
    return administrator_file().path;
}

FileTrust administrator_file_trust()
{
    const QString path = administrator_security_file();
    struct stat status;
    // lstat looks at the link itself, so a link that leads nowhere is Refused below and not
    // Missing. Any error other than an absent path, such as a folder that may not be searched, is
    // also Refused.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileTrust::Missing : FileTrust::Refused;

    // A link is followed, so both the folders on the way to it and those on the way to the file itself count.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty() || ::stat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !administrators_alone(status))
        return FileTrust::Refused;
    return folders_alone(QFileInfo(path).absolutePath()) && folders_alone(QFileInfo(file).path()) ? FileTrust::Trusted
                                                                                                  : FileTrust::Refused;
}

void set_administrator_security_file(const QString& path, unsigned owner)
{
    administrator_file() = {path, static_cast<uid_t>(owner)};
}

void reset_administrator_security_file()
{
    // Back to the default path, with root as the owner.
    administrator_file() = {};
}

} // namespace zento
