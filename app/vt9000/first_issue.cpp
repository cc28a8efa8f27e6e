/*
 * Records the pass-code chosen by the user as a protected setting, and keeps those of the loggers
 * under their serial numbers.
 */
#include "app/vt9000/first_issue.h"

#include "app/core/kept_passcodes.h"
#include "app/core/log.h"
#include "app/core/texts.h"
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
    // Trimmed here and in keep_logger_passcode alike, so padding around a serial number does not
    // hide its entry.
    return kept_passcode(kept_passcodes, serial.trimmed());
}

bool keep_logger_passcode(const QString& serial, int passcode)
{
    return keep_passcode(kept_passcodes, serial.trimmed(), passcode);
}

} // namespace zento
