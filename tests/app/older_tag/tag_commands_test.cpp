/*
 * Sends single commands to a simulated tag and checks how each answer is turned into a TagAnswer.
 * Faults given by the tag, short replies and wrong blocks come back in the answer alone, whereas a
 * failure of the line is also entered in `report`.
 */
#include "app/older_tag/tag_commands.h"

#include "app/core/exchange_report.h"
#include "app/core/logger_types.h"
#include "app/loggers/legacy_tag.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "tests/app/older_tag/fake_tag.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

using enum TagCommand;

class TagCommands : public SandboxTest {
protected:
    TagCommands() { tag.set_tag_type(TYPE_VT451_V2); }

    /// Sends `command` to a tag that answers its code with `reply`.
    TagAnswer send(TagCommand command, const std::optional<TagReply>& reply, const QByteArray& block = {})
    {
        // The reply is given to whatever code is sent; `std::nullopt` leaves the answer to the tag
        // itself.
        tag.interfere = [reply](char) { return reply; };
        return Send_Tag_Command(command, report, block);
    }

    FakeShell shell;
    FakeTag tag{TYPE_VT451_V2};
    ExchangeReport report;
};

TEST_F(TagCommands, AFailedCommandCarriesItsCodeAndItsReason)
{
    // `reason` is the technical account with the command's code, and `words` is part of the text
    // meant for the user. Both are matched as fragments.
    struct Case {
        const char* what;
        TagCommand command;
        std::optional<TagReply> reply;
        QByteArray block;
        int code;
        const char* reason;
        const char* words;
    };
    // A pass-code travels as a block of four bytes; a block of the wrong size is refused, as the
    // last case shows with 4 bytes instead of 64.
    const QByteArray passcode(4, '\0');
    const Case cases[] = {
        {"silence",
         READ_RTC,
         TagReply{DeviceStatus::fault(tag_reply::Silence)},
         {},
         tag_reply::Silence,
         "command 0x66: no answer",
         "time out"},
        {"refused pass-code", STOP_LOGGING_WITH_PASSCODE, TagReply{DeviceStatus::fault(tag_reply::PasscodeRefused)},
         passcode, tag_reply::PasscodeRefused, "command 0x5b: pass-code refused", "PASSCODE Incorrect"},
        {"out of sequence", SET_CONFIG_BLOCK, TagReply{DeviceStatus::fault(tag_reply::OutOfSequence)},
         QByteArray(480, 0), tag_reply::OutOfSequence, "command 0x6f: out of sequence", "refused the command"},
        {"short reply",
         READ_RTC,
         TagReply{QByteArray("12")},
         {},
         tag_reply::Done,
         "command 0x66: 3 replies of at most 2 bytes, not 4",
         "Error reading tag"},
        {"no such command",
         READ_FACTORY_DATA,
         std::nullopt,
         {},
         tag_reply::Refused,
         "no such command",
         "refused the command"},
        {"wrong block", SET_OWNER_MANIFEST, std::nullopt, "Acme", tag_reply::Refused,
         "command 0x6e with a block of 4 bytes, not 64", "refused the command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TagAnswer answer = send(c.command, c.reply, c.block);
        EXPECT_FALSE(answer);
        EXPECT_TRUE(answer.failed);
        // The code alone does not tell success: a short reply keeps `tag_reply::Done`, since the
        // tag gave no fault, and yet the command failed after three replies. Callers have to test
        // the answer itself or `failed`.
        EXPECT_EQ(answer.code, c.code);
        EXPECT_TRUE(answer.reason.contains(c.reason)) << answer.reason.toStdString();
        EXPECT_FALSE(answer.error_text.isEmpty());
        EXPECT_TRUE(answer.error_text.contains(c.words)) << answer.error_text.toStdString();
    }
    EXPECT_TRUE(report.empty()) << "the tag's answers are no surprise to tell";
}

TEST_F(TagCommands, ALineFailureIsReportedWithItsSourceAndNumber)
{
    // The exception must not leave `Send_Tag_Command`. Its number becomes the code, its source and
    // text the reason, and the user's words are the text without the source.
    tag.interfere = [](char) -> std::optional<TagReply> { throw Failure(overflow, "Serial", "Line noise"); };
    const TagAnswer answer = Send_Tag_Command(READ_RTC, report);
    EXPECT_FALSE(answer);
    EXPECT_EQ(answer.code, overflow);
    EXPECT_EQ(answer.reason, "Serial: Line noise");
    EXPECT_EQ(answer.error_text, "Line noise");
    EXPECT_FALSE(report.empty());
}

TEST_F(TagCommands, OnlyAStopMayBeAnsweredOutOfSequence)
{
    // A tag that is not logging has nothing to stop.
    for (const TagCommand stop : {STOP_LOGGING, STOP_LOGGING_WITH_PASSCODE}) {
        // The plain stop takes no block, while the other needs its four bytes of pass-code; a
        // wrong size would be refused and hide what is tested.
        const TagAnswer stopped =
            send(stop, TagReply{DeviceStatus::fault(tag_reply::OutOfSequence)}, stop == STOP_LOGGING ? "" : "1234");
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(stopped.error_text.isEmpty());
    }
    // The same fault on a start still counts as a failure, because passing over it would report a
    // log that is not running.
    EXPECT_FALSE(send(START_LOGGING_WITH_PASSCODE, TagReply{DeviceStatus::fault(tag_reply::OutOfSequence)}, "1234"));
}

} // namespace
} // namespace zento::test
