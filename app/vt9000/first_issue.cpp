#include "app/vt9000/first_issue.h"

#include "app/core/log.h"
#include "app/core/texts.h"
#include "platform/failure.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"

namespace zento {
namespace {

const QString kept_passcodes = QStringLiteral("VT9000_PASSCODES");

} // namespace

void record_chosen_passcode(int passcode)
{
    if (!set_user_setting("CONFIG", "PASSCODE", protect(QString::number(passcode))))
        Append_Log_Line("Could not record the chosen pass-code");
}

std::optional<int> kept_logger_passcode(const QString& serial)
{
    const QString stored = user_setting(kept_passcodes, serial.trimmed());
    const std::optional<QString> plain = stored.isEmpty() ? std::nullopt : unprotect(stored);
    bool valid = false;
    const int passcode = plain ? plain->toInt(&valid) : 0;
    return valid ? std::optional(passcode) : std::nullopt;
}

bool keep_logger_passcode(const QString& serial, int passcode)
{
    if (kept_logger_passcode(serial) == passcode)
        return true;
    try {
        if (set_user_setting(kept_passcodes, serial.trimmed(), protect(QString::number(passcode))))
            return true;
    } catch (const Failure&) {
    }
    Append_Log_Line("Could not keep the pass-code of logger " + serial);
    return false;
}

QString passcode_not_kept_text()
{
    return language_text("PASSCODE_SETTING", "PASSCODE_NOT_KEPT");
}

} // namespace zento
