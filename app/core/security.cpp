#include "app/core/security.h"

#include "app/core/ini_edit.h"
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "platform/failure.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "platform/version.h"

#include <QRandomGenerator>

#include <utility>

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

QString older_section()
{
    return QString("Zento-%1").arg(zento_version().majorVersion(), 2, 10, QChar('0'));
}

/// From the main INI file or, failing that, from where earlier releases kept it.
QString read(const Setting& setting)
{
    QString text = in_main_ini(setting);
    if (text.size() >= shortest_setting)
        return text;
    return user_setting(older_section(), setting.older_key).trimmed();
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

// Each store gives the stored password record a new stamp, which the level's seal covers, so that a level put back
// from an earlier store no longer fits. The hash and an empty record carry it after a '#', which neither holds;
// the older form is never stored again, so it has none.
constexpr QChar stamp_mark = u'#';
constexpr int stamp_length = 9;

/// The record without its stamp.
QString password_record(const QString& stored)
{
    if (stored.startsWith(stamp_mark) || is_password_hash(stored))
        return stored.section(stamp_mark, 0, 0);
    return stored;
}

QString stamped(const QString& record)
{
    if (!record.isEmpty() && !is_password_hash(record))
        return record;
    return record + stamp_mark + Make_Filler_Text(stamp_length);
}

bool holds_password(const QString& stored)
{
    const QString record = password_record(stored);
    return is_password_hash(record) || legacy_password(record);
}

// The seal covers the password record as well: a record that was removed, replaced or put back, with the level that
// was stored with another one, no longer fits.
QString sealed_part(const QString& random, QChar level, const QString& trailing, const QString& record)
{
    return QString("%1 %2%3%4\n%5").arg(level_setting.key, random, level, trailing, record);
}

QString in_filler_letters(const QByteArray& seal)
{
    QString letters;
    for (const char byte : seal.first(seal_length))
        letters += filler_alphabet[static_cast<unsigned char>(byte) % filler_alphabet.size()];
    return letters;
}

/// Earlier releases sealed the level alone.
QString earlier_sealed_part(const QString& random, QChar level, const QString& trailing)
{
    return QString("%1 %2%3%4").arg(level_setting.key, random, level, trailing);
}

/// Nothing unless the text is a level that this installation stored together with this password record or, given
/// no record, one that an earlier release stored.
std::optional<SecurityLevel> sealed_level(const QString& stored, const std::optional<QString>& record)
{
    if (stored.size() != level_length)
        return std::nullopt;
    const QChar level = stored[level_setting.filler_before];
    const QString random = stored.first(random_part);
    const QString trailing = stored.last(level_setting.filler_after);
    const auto seal = existing_seal(record ? sealed_part(random, level, trailing, *record)
                                           : earlier_sealed_part(random, level, trailing));
    if (!seal || in_filler_letters(*seal) != stored.sliced(random_part, seal_length))
        return std::nullopt;
    const int number = level.digitValue();
    if (number < SECURITY_OFF || number > SECURITY_CONFIGURATION_AND_ISSUE)
        return std::nullopt;
    return static_cast<SecurityLevel>(number);
}

std::optional<QString> sealed_level_text(SecurityLevel level, const QString& record)
{
    const QString random = Make_Filler_Text(random_part);
    const QString trailing = Make_Filler_Text(level_setting.filler_after);
    const QChar digit = QString::number(level).front();
    try {
        const QString seal = in_filler_letters(::zento::seal(sealed_part(random, digit, trailing, record)));
        return random + seal + digit + trailing;
    } catch (const Failure& failure) {
        Append_Log_Line("The security level could not be sealed: " + failure.description());
        return std::nullopt;
    }
}

/// What the stored settings say, and whether they can be believed.
struct SecurityState {
    SecurityLevel level = SECURITY_CONFIGURATION_AND_ISSUE;
    QString record;            ///< the password record as it is stored, in whatever form, with its stamp
    bool trusted = false;      ///< whether the seal holds the record and the level as the program stored them
    bool fresh = false;        ///< nothing is sealed here, so the record is taken as it stands, once
    bool reset = false;        ///< fresh, though the installation had a key: security was reset, no record stands
    bool administered = false; ///< the administrator's file rules, and nothing in Config/ counts
    QString problem;           ///< why it is not believed, or what was reset, in English for the log
};

const QString asked_everywhere =
    QStringLiteral("so the software password is asked for everywhere, and no stored password is accepted");

/// The administrator's file holds LEVEL, 1 to 3, and SETTING_A, the hash as Zento stores it, under [SEC]. It is read
/// at each look, so that a change to it counts at once. One that cannot be used guards everything.
std::optional<SecurityState> administered_state()
{
    const FileTrust trust = administrator_file_trust();
    if (trust == FileTrust::Missing)
        return std::nullopt;
    SecurityState state;
    state.administered = true;
    const QString path = administrator_security_file();
    if (trust == FileTrust::Refused) {
        state.problem =
            "Others than the administrator may change " + path + ", or Zento cannot look at it, " + asked_everywhere;
        return state;
    }
    try {
        const IniFile ini = IniFile::load(path);
        bool valid = false;
        const int level = ini.value("SEC", "LEVEL").value_or(QString()).trimmed().toInt(&valid);
        const QString record = password_record(ini.value("SEC", password_setting.key).value_or(QString()).trimmed());
        if (!valid || level < SECURITY_OFF || level > SECURITY_CONFIGURATION_AND_ISSUE)
            state.problem = path + " holds no security level from 1 to 3, " + asked_everywhere;
        else if (level != SECURITY_OFF && !is_password_hash(record))
            state.problem = path + " holds no hashed software password, " + asked_everywhere;
        else
            state = {static_cast<SecurityLevel>(level), record, true, false, false, true, {}};
    } catch (const Failure& failure) {
        state.problem = "Zento cannot read " + path + " (" + failure.description() + "), " + asked_everywhere;
    }
    return state;
}

bool store(const QString& record, SecurityLevel level, bool first = false);

/// A level taken over from the release before, in this run, in English for the log. The release before kept no note
/// of the level it stored last, so an earlier copy of the settings looks the same: it is told at start-up.
QString taken_over;

void tell_taken_over(const QString& what)
{
    Append_Log_Line(what);
    taken_over = what;
}

/// A level that an earlier release sealed under this key is sealed once more, together with the password record
/// beside it, so that the update locks nobody out; from then on the earlier form is refused, since it does not cover
/// the record. A record of a weaker form than the program's own hash was never stored by a release that sealed, so
/// it came from elsewhere and stays refused. A level in this release's form whose note was removed is not taken over.
void take_over_earlier_seal()
{
    if (!existing_seal(QString()) || earlier_seals_taken_over())
        return;
    const QString stored = read(password_setting);
    if (sealed_level(in_main_ini(level_setting), stored))
        return;
    const QString record = password_record(stored);
    if (const std::optional<SecurityLevel> level = sealed_level(in_main_ini(level_setting), std::nullopt)) {
        if (!record.isEmpty() && (!is_password_hash(record) || is_weaker_hash(record))) {
            Append_Log_Line("The security level of an earlier release stands beside a password in a weaker form, so "
                            "it is not taken over");
        } else if (!store(record, *level)) {
            Append_Log_Line("The security level of an earlier release could not be sealed again");
            return;
        } else {
            tell_taken_over("The security level of an earlier release was sealed again with the software password");
            return;
        }
    }
    try {
        mark_earlier_seals_taken_over();
    } catch (const Failure& failure) {
        Append_Log_Line("Zento could not note that the security level was sealed again: " + failure.description());
    }
}

/// Whether the level is one that Zento stored last. The release before noted none, and the one that it stored is
/// noted once.
bool noted_as_last(const QString& stored, SecurityState& state)
{
    const std::optional<QStringList> noted = noted_security_levels();
    if (noted && noted->isEmpty()) {
        try {
            note_security_levels({stored});
            tell_taken_over("The security level that the release before stored is noted as the last one");
            return true;
        } catch (const Failure& failure) {
            tell_taken_over("The security level that the release before stored could not be noted as the last one: " +
                            failure.description());
            return true;
        }
    }
    if (noted && noted->contains(stored))
        return true;
    const QString why = noted ? "The security level and the software password are not the ones that Zento stored "
                                "last: they were put back from an earlier copy"
                              : "The note of the security level that Zento stored last is missing";
    state.problem = why + ", " + asked_everywhere;
    return false;
}

/// Whether this installation has had a key and a sealed level, which a fresh start would not have: the key's note,
/// or a pass-code that it encrypted.
bool had_key()
{
    return installation_keyed() || is_protected(Read_Ini_String(Main_Ini_File(), "MAIN_CONFIG", "PASSCODE").trimmed());
}

QString untrusted_reason()
{
    if (const QString refused = refused_key_file(); !refused.isEmpty())
        return "Others may change " + refused + ", so the security level cannot be checked, " + asked_everywhere;
    if (read(level_setting).size() < shortest_setting)
        return "The security level is missing, " + asked_everywhere;
    if (!key_file_exists())
        return "The key file that seals the security level was removed, so the level was changed outside Zento, " +
               asked_everywhere;
    return "The security level or the software password was changed outside Zento, or comes from an earlier release, " +
           asked_everywhere;
}

SecurityState security_state()
{
    if (std::optional<SecurityState> state = administered_state())
        return *state;
    take_over_earlier_seal();
    SecurityState state;
    state.record = read(password_setting);
    const QString stored = in_main_ini(level_setting);
    if (const std::optional<SecurityLevel> level = sealed_level(stored, state.record)) {
        if (!noted_as_last(stored, state))
            return state;
        state.level = *level;
        state.trusted = true;
        return state;
    }
    // Before the first start, and after a reset, there is neither a key nor a level. An earlier release's password
    // then stands, and the next correct entry rewrites it; after a reset no password stands, as nothing sealed it.
    // Releases before the key stored the level unsealed: where nothing shows that there was a key, it is theirs, and
    // taken no lower than the password asks.
    const bool keyed = had_key();
    if (!key_file_exists() && (read(level_setting).size() < shortest_setting || !keyed)) {
        state.trusted = true;
        state.fresh = true;
        state.reset = keyed;
        if (state.reset) {
            state.record.clear();
            state.level = SECURITY_OFF;
            state.problem = "The security was reset: the key file " + config_folder() +
                            "/secret.key and the security level were removed, so security is off and no stored "
                            "password is accepted until a new one is chosen";
        } else {
            state.level = holds_password(state.record) ? SECURITY_CONFIGURATION_AND_ISSUE : SECURITY_OFF;
        }
        return state;
    }
    state.problem = untrusted_reason();
    return state;
}

/// The record, newly stamped, goes with its level in one write, so that no moment holds the one without the other.
/// The new level is noted before it is written, beside the one that it replaces, so that a store that is cut off
/// leaves a level that is noted. The first store of an installation also encrypts a pass-code that it kept plain.
bool store(const QString& record, SecurityLevel level, bool first)
{
    const QString stored = stamped(record);
    const std::optional<QString> sealed = sealed_level_text(level, stored);
    if (!sealed)
        return false;
    const QString replaced = in_main_ini(level_setting);
    const QStringList noted = noted_security_levels().value_or(QStringList());
    try {
        note_security_levels(noted.contains(replaced) ? QStringList{replaced, *sealed} : QStringList{*sealed});
    } catch (const Failure& failure) {
        Append_Log_Line("The security level could not be noted: " + failure.description());
        return false;
    }
    const bool written = edit_ini_file(Main_Ini_File(), [&](IniFile& ini) {
        if (stored != record || is_password_hash(record))
            ini.set_value("SEC", password_setting.key, stored);
        ini.set_value("SEC", level_setting.key, *sealed);
        if (first)
            encrypt_plain_passcode(ini);
    });
    if (!written)
        return false;
    try {
        note_security_levels({*sealed});
    } catch (const Failure& failure) {
        Append_Log_Line("The security level that was replaced is still noted: " + failure.description());
    }
    return true;
}

bool refuse_administered(const SecurityState& state)
{
    if (!state.administered)
        return false;
    Append_Log_Line("The security level and the software password are set by the administrator in " +
                    administrator_security_file() + ", so they are not changed");
    return true;
}

} // namespace

bool Is_Software_Password_Set()
{
    const SecurityState state = security_state();
    return state.administered || !state.trusted || holds_password(state.record);
}

bool Save_Software_Password(const QString& password)
{
    const SecurityState state = security_state();
    if (refuse_administered(state))
        return false;
    return store(hash_password(password.trimmed()), state.level, state.fresh && !state.reset);
}

bool Check_Software_Password(const QString& entry)
{
    const SecurityState state = security_state();
    // A record that the seal does not hold may be anybody's.
    if (!state.trusted)
        return false;
    const QString password = entry.trimmed();
    const QString record = password_record(state.record);
    if (state.administered)
        return is_password_hash(record) && password_matches(password, record);
    if (is_password_hash(record)) {
        if (!password_matches(password, record))
            return false;
        if (!is_weaker_hash(record))
            return true;
    } else if (legacy_password(record) != password) {
        return false;
    }

    if (!Save_Software_Password(password)) {
        Append_Log_Line("The software password stays in its older form");
        return true;
    }
    if (!user_setting(older_section(), password_setting.older_key).isEmpty() &&
        !set_user_setting(older_section(), password_setting.older_key, QString()))
        Append_Log_Line("The older form of the software password could not be removed from user.ini");
    return true;
}

bool check_master_code(const QString& entry)
{
    // Where the administrator rules, nothing in Config/ opens the program.
    const QString code =
        security_is_administered() ? shipped_key("SECURITY", "MASTER_CODE") : built_in_key("SECURITY", "MASTER_CODE");
    if (code.isEmpty() || entry.trimmed() != code)
        return false;
    Append_Log_Line("Master code accepted in place of the software password");
    return true;
}

SecurityLevel Get_Security_Level()
{
    const SecurityState state = security_state();
    if (state.trusted && !state.fresh)
        return state.level;
    if (state.fresh) {
        if (!Save_Security_Level(state.level))
            Append_Log_Line("The security level could not be stored");
        return state.level;
    }
    // Editing the files must not switch the password off, nor put in one that someone else knows: the password is
    // asked for everywhere, and only the master code or an administrator's reset opens the program again. The level
    // is left as it was found, since sealing it now would make the record that it came with trusted.
    Append_Log_Line(state.problem);
    return SECURITY_CONFIGURATION_AND_ISSUE;
}

QString security_problem()
{
    const SecurityState state = security_state();
    return state.trusted ? QString() : state.problem;
}

QString security_reset()
{
    const SecurityState state = security_state();
    return state.reset ? state.problem : QString();
}

QString take_security_take_over()
{
    return std::exchange(taken_over, QString());
}

bool security_is_administered()
{
    return administrator_file_trust() != FileTrust::Missing;
}

bool Save_Security_Level(SecurityLevel level)
{
    const SecurityState state = security_state();
    if (refuse_administered(state))
        return false;
    return store(password_record(state.record), level, state.fresh && !state.reset);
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
