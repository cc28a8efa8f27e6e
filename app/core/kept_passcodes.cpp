/*
 * Keeps pass-codes as protected text in the user's settings, reads them back, and composes the
 * messages for when that does not work.
 */
#include "app/core/kept_passcodes.h"

#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "platform/failure.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"

namespace zento {

std::optional<int> kept_passcode(const QString& section, const QString& key)
{
    const QString stored = user_setting(section, key);
    const std::optional<QString> plain = stored.isEmpty() ? std::nullopt : unprotect(stored);
    // Stays false when nothing is stored, when it cannot be decrypted or when it is no whole
    // number, so none of these passes for pass-code 0.
    bool valid = false;
    const int passcode = plain ? plain->toInt(&valid) : 0;
    return valid ? std::optional(passcode) : std::nullopt;
}

bool keep_passcode(const QString& section, const QString& key, int passcode)
{
    // An entry that cannot be read back compares unequal to every number, so it is written anew.
    if (kept_passcode(section, key) == passcode)
        return true;
    try {
        // A Failure and a false return both lead to the log line below, which leaves out the
        // pass-code itself.
        if (set_user_setting(section, key, protect(QString::number(passcode))))
            return true;
    } catch (const Failure&) {
    }
    Append_Log_Line("Could not keep the pass-code of " + key + " under [" + section + "]");
    return false;
}

QString passcode_not_kept_text()
{
    return language_text("PASSCODE_SETTING", "PASSCODE_NOT_KEPT");
}

QString factory_passcode_question()
{
    // A plain number written over the configuration's pass-code is no fault of the key, which the user would suspect.
    constexpr int passcode_written_over_text = 2191;
    const QString why = stored_passcode_written_over() ? resource_text(passcode_written_over_text)
                                                       : language_text("PASSCODE_SETTING", "KEY_LOST");
    return why + "\n\n" + language_text("PASSCODE_SETTING", "KEY_LOST_QUESTION");
}

} // namespace zento
