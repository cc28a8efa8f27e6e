#pragma once

#include "app/core/command_status.h"
#include "app/older_tag/tag_link.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace zento {

class ExchangeReport;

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

/// What a tag answered to one command: its status, and on success the reply, never shorter than the command's.
struct TagAnswer : TAG_COMMAND_STATUS {
    QByteArray data;
};

/// Sends one command to the tag on the link, in the codes of its type (`TagLink::tag_type()`). No box opens while the
/// tag waits: a failure that the exchange did not expect fails the command and goes into `report`, which the window
/// tells once it is over.
TagAnswer Send_Tag_Command(TagCommand command, ExchangeReport& report, const QByteArray& block = {});

/// Whether a command failed because the tag refused its pass-code.
bool passcode_was_refused(const TAG_COMMAND_STATUS& status);

/// What a reply with the link's `code` tells the user: the words of a command that failed so; empty for `Done`.
QString tag_reply_text(int code);

/// Sends IDENTIFY until the tag answers, `tries` times at most.
bool wake_tag(int tries, ExchangeReport& report);

} // namespace zento
