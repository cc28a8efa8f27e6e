#pragma once

#include "app/reading/tag_link.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zento {

/// The commands of the older serial tags. Their codes differ between the VT450 Mk1 and the later families.
enum class TagCommand {
    IDENTIFY,
    VALIDATE_PASSCODE,
    READ_FACTORY_DATA,
    READ_CONFIG_DATA,
    SET_PASSCODE,
    SET_CUSTOMER_TAG_NUMBER,
    SET_CONFIG_DATA,
    START_LOGGING,
    STOP_LOGGING,
    START_LOGGING_WITH_PASSCODE,
    STOP_LOGGING_WITH_PASSCODE,
    READ_RTC,
    PASSWORD_CHECK,
    READ_OWNER_MANIFEST,
    READ_CONFIG_BLOCK,
    SET_OWNER_MANIFEST,
    SET_CONFIG_BLOCK,
    START_MANUAL_TEMPERATURE_READING,
    READ_BATTERY_LEVEL,
    SET_THERMISTOR_TABLE,
    SET_ENGINEERING_BLOCK,
    READ_ENGINEERING_BLOCK,
};

/// What a tag answered to one command.
struct TagAnswer {
    QString error_text; ///< Why the command failed; empty when it went through.
    QByteArray data;    ///< The reply, never shorter than the command's. Empty after a failure.

    bool ok() const { return error_text.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

/// Sends one command to the tag that `Current_Tag_Info` describes. The reason of a failure is also left in the
/// `error_text` of `Tag_Command_Status`.
TagAnswer Send_Tag_Command(TagCommand command, const QByteArray& block = {});

/// Whether the last command failed because the tag refused its pass-code.
bool passcode_was_refused();

/// What a reply of `kind` to a command other than a stop tells the user; empty for one that went through.
QString tag_reply_text(TagReply::Kind kind);

/// Sends IDENTIFY until the tag answers, `tries` times at most.
bool wake_tag(int tries);

} // namespace zento
