/*
 * Sends commands to the tag on the link and turns whatever happens into a TagAnswer. A table gives
 * each command its code for either generation of tag and the sizes of its block and reply. The
 * command is checked against its row, sent through the link, and sent again if the reply is too
 * short. A failed answer carries a reason for the log and words for the user, and an exception
 * ends as such an answer plus an entry in the report. The link's tag type has to be set first,
 * because it selects the codes.
 */
#include "app/older_tag/tag_commands.h"

#include "app/core/exchange_report.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/older_tag/tag_blocks.h"
#include "app/older_tag/tag_link.h"
#include "platform/failure.h"

#include <algorithm>

namespace zento {
namespace {

using namespace std::chrono_literals;
using enum TagCommand;

// Marks a command that a generation of tags does not have, which works because no row uses 0 as a
// real code.
constexpr std::uint8_t absent = 0;
constexpr int any_size = -1;
constexpr int tries_for_a_whole_reply = 3;

enum Text { passcode_incorrect = 1076 };

// The block size has to match exactly before anything is sent, whereas the reply size is a minimum
// and a longer reply is handed on whole.
struct CommandForm {
    TagCommand command;
    std::uint8_t mk1_code;
    std::uint8_t later_code;
    int block_size;
    int reply_size;
};

// Every TagCommand needs a row, because transact uses the result of its search directly. The order
// of the rows does not matter.
constexpr CommandForm command_forms[] = {
    {IDENTIFY, 5, 5, 0, 0},
    {VALIDATE_PASSCODE, '2', absent, number_block_size, 0},
    {READ_FACTORY_DATA, '7', absent, 0, factory_data_size},
    {READ_CONFIG_DATA, ':', 'c', 0, short_config_size},
    {SET_PASSCODE, '=', absent, number_block_size, 0},
    {SET_CUSTOMER_TAG_NUMBER, '>', 'b', number_block_size, 0},
    {SET_CONFIG_DATA, '?', 'd', short_config_size, 0},
    {START_LOGGING, 'B', absent, 0, 0},
    {STOP_LOGGING, 'D', 'Y', 0, 0},
    {START_LOGGING_WITH_PASSCODE, absent, 'X', number_block_size, 0},
    {STOP_LOGGING_WITH_PASSCODE, absent, '[', number_block_size, 0},
    {READ_RTC, absent, 'f', 0, number_block_size},
    {PASSWORD_CHECK, absent, 'h', 0, 1},
    {READ_OWNER_MANIFEST, absent, 'l', 0, owner_manifest_size},
    {READ_CONFIG_BLOCK, absent, 'm', 0, long_config_size},
    {SET_OWNER_MANIFEST, absent, 'n', owner_manifest_size, 0},
    {SET_CONFIG_BLOCK, absent, 'o', long_config_size, 0},
    {START_MANUAL_TEMPERATURE_READING, absent, 'q', 0, 0},
    {READ_BATTERY_LEVEL, absent, 'r', 0, number_block_size},
    {SET_THERMISTOR_TABLE, absent, 's', any_size, 0},
    {SET_ENGINEERING_BLOCK, absent, 'u', engineering_block_size, 0},
    {READ_ENGINEERING_BLOCK, absent, 'v', 0, engineering_block_size},
};

bool is_stop(TagCommand command)
{
    return command == STOP_LOGGING || command == STOP_LOGGING_WITH_PASSCODE;
}

std::chrono::milliseconds reply_time_out(TagCommand command, bool mk1)
{
    if (command == IDENTIFY)
        return 850ms;
    // Only a stop sent to a later tag gets the long wait; a Mk1 has 750 ms for a stop as for its
    // other commands.
    return is_stop(command) && !mk1 ? 2500ms : 750ms;
}

/// Whether the tag carried `command` out; a tag that is not logging answers a stop out of sequence.
bool went_through(TagCommand command, const TagReply& reply)
{
    return reply || (reply.status.code == tag_reply::OutOfSequence && is_stop(command));
}

/// Empty for a reply that went through.
QString reply_error(int code)
{
    switch (code) {
    case tag_reply::Done:
        return {};
    case tag_reply::PasscodeRefused:
        return resource_text(passcode_incorrect);
    case tag_reply::OutOfSequence:
    case tag_reply::Refused:
        return language_text("READ_TAG", "COMMAND_REFUSED");
    case tag_reply::Unsupported:
        return language_text("READ_TAG", "OLDER_TAG_NOT_SUPPORTED");
    default:
        break;
    }
    // Silence and any code not listed above are told to the user as a time-out.
    return resource_text(issue_text::timed_out);
}

/// What each code of a reply says, for the log; in the order of `tag_reply::Code`.
constexpr const char* reply_accounts[] = {"done",    "pass-code refused", "out of sequence",
                                          "refused", "no answer in time", "no link to the older tags"};

const char* reply_account(int code)
{
    // A code outside the table is logged as silence, in line with the default in reply_error.
    return code >= 0 && code < static_cast<int>(std::size(reply_accounts)) ? reply_accounts[code]
                                                                           : reply_accounts[tag_reply::Silence];
}

QString command_name(std::uint8_t code)
{
    // The code is padded to two hexadecimal digits, so 5 becomes "command 0x05".
    return QString("command 0x%1").arg(code, 2, 16, QChar('0'));
}

/// The tag's refusal of the command `code`, with the link's code.
TagAnswer refused(std::uint8_t code, const DeviceStatus& reply)
{
    const QString reason = command_name(code) + ": " + reply_account(reply.code);
    return {TAG_COMMAND_STATUS::fault(reply.code, reason).worded(reply_error(reply.code)), {}};
}

TagAnswer transact(TagCommand command, const QByteArray& block)
{
    const CommandForm& form = *std::ranges::find(command_forms, command, &CommandForm::command);
    const bool mk1 = tag_link().tag_type() == TYPE_VT450_MK1;
    // Any type but the Mk1 gets the later codes, including the 0 that a link starts with. IDENTIFY
    // has the same code in both columns, so it can go out before the type is known.
    const std::uint8_t code = mk1 ? form.mk1_code : form.later_code;
    // Both cases are settled before anything reaches the link, and are reported as if the tag had
    // refused.
    if (code == absent || (form.block_size != any_size && block.size() != form.block_size)) {
        const QString reason = code == absent ? QString("the tag has no such command")
                                              : QString("%1 with a block of %2 bytes, not %3")
                                                    .arg(command_name(code))
                                                    .arg(block.size())
                                                    .arg(form.block_size);
        return {TAG_COMMAND_STATUS::fault(tag_reply::Refused, reason).worded(reply_error(tag_reply::Refused)), {}};
    }

    qsizetype longest = 0;
    for (int attempt = 0; attempt < tries_for_a_whole_reply; ++attempt) {
        const TagReply reply = tag_link().exchange(code, block, reply_time_out(command, mk1));
        // Only a reply that is too short is worth another try; a refusal or silence ends the
        // command at once.
        if (!went_through(command, reply))
            return refused(code, reply.status);
        // A stop answered out of sequence may bring no value. The empty array then passes the
        // length test, since a stop expects no data.
        const QByteArray data = reply.value.value_or(QByteArray());
        // The code is kept on success, so a caller can tell a stop answered with OutOfSequence
        // from one answered with Done.
        if (data.size() >= form.reply_size)
            return {TAG_COMMAND_STATUS::success(reply.status.code), data};
        longest = std::max(longest, data.size());
    }
    const QString reason = QString("%1: %2 replies of at most %3 bytes, not %4")
                               .arg(command_name(code))
                               .arg(tries_for_a_whole_reply)
                               .arg(longest)
                               .arg(form.reply_size);
    // The code is Done because the tag did answer, so the code alone does not tell this fault from
    // a success.
    return {TAG_COMMAND_STATUS::fault(tag_reply::Done, reason).worded(resource_text(issue_text::bad_reply)), {}};
}

} // namespace

TagAnswer Send_Tag_Command(TagCommand command, ExchangeReport& report, const QByteArray& block)
{
    try {
        // Failure is caught first because it brings its own number and source; other exceptions
        // have only their message and are given the number 0.
        return transact(command, block);
    } catch (const Failure& failure) {
        report.add({failure.description(), failure.number(), failure.source()});
        return {TAG_COMMAND_STATUS::fault(failure.number(), failure.source() + ": " + failure.description())
                    .worded(failure.description()),
                {}};
    } catch (const std::exception& failure) {
        const QString description = QString::fromUtf8(failure.what());
        report.add({description, 0, {}});
        return {TAG_COMMAND_STATUS::fault(0, description).worded(description), {}};
    }
}

QString tag_reply_text(int code)
{
    return reply_error(code);
}

bool passcode_was_refused(const TAG_COMMAND_STATUS& status)
{
    // The text is compared because the code may also be the number of a caught Failure. It has to
    // be the same resource that reply_error uses.
    return status.error_text == resource_text(passcode_incorrect);
}

bool wake_tag(int tries, ExchangeReport& report)
{
    for (int attempt = 0; attempt < tries; ++attempt) {
        // IDENTIFY expects no data, so one attempt is one exchange of up to 850 ms, and three
        // silent tries take about 2.5 seconds. An exception adds an entry to the report on each
        // attempt.
        if (Send_Tag_Command(IDENTIFY, report))
            return true;
    }
    return false;
}

} // namespace zento
