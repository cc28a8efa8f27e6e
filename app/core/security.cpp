#include "app/core/security.h"

#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "platform/failure.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "platform/version.h"

#include <QRandomGenerator>

namespace zento {
namespace {

/// A value that is kept between two runs of filler characters.
struct Setting {
    const char* key;
    const char* older_key;
    int filler_before;
    int filler_after;
};

constexpr Setting password_setting{"SETTING_A", "SettingA", 20, 8};
constexpr Setting level_setting{"SETTING_B", "SettingB", 25, 3};
constexpr int shortest_setting = 7;

// The level's leading filler is a random part and a seal, in the same letters, over that part, the level and the
// trailing filler. An edited or copied-in level then no longer fits its seal.
constexpr int random_part = 9;
constexpr int seal_length = level_setting.filler_before - random_part;
constexpr int level_length = level_setting.filler_before + 1 + level_setting.filler_after;

const QString filler_alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy");

QString in_main_ini(const Setting& setting)
{
    return Read_Ini_String(Main_Ini_File(), "SEC", setting.key).trimmed();
}

/// From the main INI file or, failing that, from where earlier releases kept it.
QString read(const Setting& setting)
{
    QString text = in_main_ini(setting);
    if (text.size() >= shortest_setting)
        return text;
    const QString section = QString("Zento-%1").arg(zento_version().majorVersion(), 2, 10, QChar('0'));
    return user_setting(section, setting.older_key).trimmed();
}

QString without_filler(const QString& text, const Setting& setting)
{
    const qsizetype length = text.size() - setting.filler_before - setting.filler_after;
    return length > 0 ? text.sliced(setting.filler_before, length) : QString();
}

std::optional<QString> legacy_password(const QString& stored)
{
    const QString password = Rot13_Text(without_filler(stored, password_setting));
    return password.size() >= shortest_password ? std::optional(password) : std::nullopt;
}

QString sealed_part(const QString& random, QChar level, const QString& trailing)
{
    return QString("%1 %2%3%4").arg(level_setting.key, random, level, trailing);
}

QString in_filler_letters(const QByteArray& seal)
{
    QString letters;
    for (const char byte : seal.first(seal_length))
        letters += filler_alphabet[static_cast<unsigned char>(byte) % filler_alphabet.size()];
    return letters;
}

/// Nothing unless the text is a level that this installation stored.
std::optional<SecurityLevel> sealed_level(const QString& stored)
{
    if (stored.size() != level_length)
        return std::nullopt;
    const QChar level = stored[level_setting.filler_before];
    const auto seal =
        existing_seal(sealed_part(stored.first(random_part), level, stored.last(level_setting.filler_after)));
    if (!seal || in_filler_letters(*seal) != stored.sliced(random_part, seal_length))
        return std::nullopt;
    const int number = level.digitValue();
    if (number < SECURITY_OFF || number > SECURITY_CONFIGURATION_AND_ISSUE)
        return std::nullopt;
    return static_cast<SecurityLevel>(number);
}

} // namespace

bool Is_Software_Password_Set()
{
    const QString stored = read(password_setting);
    return is_password_hash(stored) || legacy_password(stored);
}

bool Save_Software_Password(const QString& password)
{
    return Write_Ini_String(Main_Ini_File(), "SEC", password_setting.key, hash_password(password.trimmed()));
}

bool Check_Software_Password(const QString& entry)
{
    const QString stored = read(password_setting);
    if (is_password_hash(stored))
        return password_matches(entry.trimmed(), stored);
    if (legacy_password(stored) != entry.trimmed())
        return false;
    if (!Save_Software_Password(entry))
        Append_Log_Line("The software password stays in its older form");
    return true;
}

bool check_master_code(const QString& entry)
{
    const QString code = built_in_key("SECURITY", "MASTER_CODE");
    if (code.isEmpty() || entry.trimmed() != code)
        return false;
    Append_Log_Line("Master code accepted in place of the software password");
    return true;
}

SecurityLevel Get_Security_Level()
{
    const QString stored = in_main_ini(level_setting);
    if (const std::optional<SecurityLevel> level = sealed_level(stored))
        return *level;

    // Editing the file must not switch the password off, so a level that does not verify asks for it everywhere.
    // Without a password there is nothing to ask for.
    SecurityLevel level = SECURITY_OFF;
    if (Is_Software_Password_Set()) {
        level = SECURITY_CONFIGURATION_AND_ISSUE;
        const bool missing = read(level_setting).size() < shortest_setting;
        Append_Log_Line(missing ? "The security level is missing, so the software password is asked for everywhere"
                                : "The security level was changed outside Zento, or comes from an earlier release, so "
                                  "the software password is asked for everywhere");
    }
    if (!Save_Security_Level(level))
        Append_Log_Line("The security level could not be renewed");
    return level;
}

bool Save_Security_Level(SecurityLevel level)
{
    const QString random = Make_Filler_Text(random_part);
    const QString trailing = Make_Filler_Text(level_setting.filler_after);
    const QChar digit = QString::number(level).front();
    try {
        const QString seal = in_filler_letters(::zento::seal(sealed_part(random, digit, trailing)));
        return Write_Ini_String(Main_Ini_File(), "SEC", level_setting.key, random + seal + digit + trailing);
    } catch (const Failure& failure) {
        Append_Log_Line("The security level could not be sealed: " + failure.description());
        return false;
    }
}

QString Make_Filler_Text(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += filler_alphabet[QRandomGenerator::global()->bounded(filler_alphabet.size())];
    return text;
}

QString Rot13_Text(const QString& text)
{
    constexpr int letters = 26;
    QString rotated = text;
    for (QChar& character : rotated) {
        for (const char first : {'A', 'a'}) {
            const int place = character.unicode() - first;
            if (place >= 0 && place < letters)
                character = QChar(first + (place + letters / 2) % letters);
        }
    }
    return rotated;
}

} // namespace zento
