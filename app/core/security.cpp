#include "app/core/security.h"

#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "platform/numbers.h"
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

QString in_main_ini(const Setting& setting)
{
    return Read_Ini_String(Main_Ini_File(), "SEC", setting.key).trimmed();
}

/// From the main INI file or, failing that, from where earlier releases kept it.
QString read(const Setting& setting)
{
    const QString text = in_main_ini(setting);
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
    const QString stored = read(level_setting);
    const int number = round_to_int(leading_number(without_filler(stored, level_setting)));
    const bool valid = number >= SECURITY_OFF && number <= SECURITY_CONFIGURATION_AND_ISSUE;
    const SecurityLevel level = valid ? static_cast<SecurityLevel>(number) : SECURITY_OFF;

    if ((!valid || stored != in_main_ini(level_setting)) && !Save_Security_Level(level))
        Append_Log_Line("The security level could not be renewed");
    return level;
}

bool Save_Security_Level(SecurityLevel level)
{
    return Write_Ini_String(Main_Ini_File(), "SEC", level_setting.key,
                            Make_Filler_Text(level_setting.filler_before) + QString::number(level) +
                                Make_Filler_Text(level_setting.filler_after));
}

QString Make_Filler_Text(int count)
{
    static const QString alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";
    QString text;
    for (int i = 0; i < count; ++i)
        text += alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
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
