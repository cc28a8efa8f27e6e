/*
 * Saves the simulated logger's program to a text file, loads such files back through the
 * bootloader commands, and checks what happens to damaged ones. The fixture's path names the one
 * file that save and load both use, and load writes its lines there with a computed checksum
 * before it hands the file to the control. The logger's record of requests shows how far a command
 * got, which matters because an unfit file must be refused before the first request.
 */
#include "controls/vt9000/firmware_file.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/secrets.h"
#include "tests/controls/vt9000/control_test.h"
#include "tests/support/mutator.h"

namespace zento::test {
namespace {

using namespace vt9000;
using testing::ElementsAre;

// The path is a member that a test may change before it calls save, for instance to point into a
// folder that does not exist.
class Vt9000Firmware : public Vt9000ControlTest {
protected:
    // Passes the code that the control demands for a save; a wrong one is refused.
    DeviceStatus save()
    {
        return control.SaveFirmWaretoTxt(serial, path, built_in_key("VT9000", "FIRMWARE_FILE_CODE"), false);
    }

    /// The lines of a file of three blocks, without the checksum.
    static QByteArrayList three_blocks()
    {
        // The blocks lie 0x80 bytes apart, and the last line is dropped because it is the
        // checksum, which load computes afresh.
        const QByteArray bytes(firmware_block_size, 'U');
        QByteArrayList lines = split_lines(firmware_text({{0x1100, bytes}, {0x1180, bytes}, {0x1200, bytes}}, false));
        lines.removeLast();
        return lines;
    }

    // With checksum_error at 0 the stated checksum matches whatever lines are given, so a refusal
    // then comes from the contents. Any other value makes the checksum wrong by that amount.
    DeviceStatus load(const QByteArrayList& lines, int checksum_error = 0)
    {
        const int checksum = Checksum_Firmware_File(lines) + checksum_error;
        write_file(path, lines.join("\r\n") + "\r\n#chk(dec)=" + QByteArray::number(checksum));
        return control.command_LOADER_WRITE(serial, path);
    }

    QString path = sandbox.path("firmware.txt");
};

TEST_F(Vt9000Firmware, ASavedProgramCanBeLoadedAgain)
{
    // The changed bytes mark both ends of the saved range: its first three bytes and its last one,
    // 0xF47F.
    logger.unit.program.replace(0x1100, 3, hex("00 55 AA")).replace(0xF47F, 1, hex("01"));
    const QByteArray program = logger.unit.program;
    EXPECT_THAT(control.SaveFirmWaretoTxt(serial, path, "guess", false), FailsWith(FT_OTHER_ERROR));
    ASSERT_THAT(save(), Succeeds());
    // From 0x1100 to 0xF47F there are 58240 bytes, or 455 blocks of 128, with one request for
    // each. The save refused before has therefore sent nothing.
    EXPECT_EQ(logger.requests.size(), 455U);
    EXPECT_TRUE(read_file(path).contains("#Model= VT9000 Series\r\n@1100\r\n00 55 AA FF "));

    ASSERT_THAT(control.Command_INITIATE_BOOTLOADER(serial, "9000"), Succeeds());
    EXPECT_THAT(control.command_LOADER_ERASE(serial, "guess"), FailsWith(FT_OTHER_ERROR));
    ASSERT_THAT(control.command_LOADER_ERASE(serial, built_in_key("VT9000", "ERASE_CODE").toLower()), Succeeds());
    // Shows that the erasure took effect; otherwise the comparison after the load would hold even
    // if nothing had been written. Comparing inside a bool keeps a failure from printing both
    // programs.
    ASSERT_FALSE(logger.unit.program == program);
    ASSERT_THAT(control.command_LOADER_WRITE(serial, path), Succeeds());
    EXPECT_THAT(control.command_LOADER_RESET(serial), Succeeds());
    EXPECT_TRUE(logger.unit.program == program);
    EXPECT_TRUE(read_file(desktop_folder() + "/firmware_status.txt").contains("Address = F400\n"));
}

TEST_F(Vt9000Firmware, AFailedSaveKeepsTheEarlierFile)
{
    write_file(path, "earlier");
    // Replies count from 0, so two arrive before the logger goes away. The save must not touch the
    // file at the path until it has read everything.
    logger.fail_from_reply(2, sim::Fault::Unplug);
    EXPECT_THAT(save(), FailsWith(FT_DEVICE_NOT_FOUND));
    EXPECT_EQ(read_file(path), "earlier");
}

TEST_F(Vt9000Firmware, AFileThatCannotBeWrittenIsNamedInTheUsersWords)
{
    path = sandbox.path("absent/firmware.txt");
    const DeviceStatus unwritten = save();
    EXPECT_THAT(unwritten, FailsWith(FT_OTHER_ERROR));
    EXPECT_THAT(unwritten.error_text.toStdString(), testing::HasSubstr("absent/firmware.txt"));
    EXPECT_EQ(unwritten.reason, "the firmware file cannot be written: " + unwritten.error_text);
}

TEST_F(Vt9000Firmware, NothingIsSentFromAFaultyFileWhoseFaultIsReturnedInTheUsersWords)
{
    const DeviceStatus missing = control.command_LOADER_WRITE(serial, path);
    EXPECT_THAT(missing, FailsWith(FT_OTHER_ERROR));
    EXPECT_EQ(missing.error_text, "File Missing after extracting data");
    const DeviceStatus damaged = load(three_blocks(), 1);
    EXPECT_THAT(damaged, FailsWith(FT_OTHER_ERROR));
    EXPECT_EQ(damaged.error_text, "Firmware corrupted!\n\nCRC Bad");
    EXPECT_EQ(damaged.reason, "the firmware file is unfit: Firmware corrupted!\n\nCRC Bad");

    const QByteArrayList short_block = three_blocks().mid(0, 28);
    // In turn: a last block cut short, the same with a malformed line, three whole blocks followed
    // by stray bytes, and a file of nothing but comments.
    for (const QByteArrayList& lines : {short_block, short_block + QByteArrayList{"00 01 ", "00 1 2"},
                                        three_blocks() + QByteArrayList{"00 01 "}, QByteArrayList(12, "#Comment")}) {
        const DeviceStatus unfit = load(lines);
        EXPECT_THAT(unfit, FailsWith(FT_OTHER_ERROR));
        EXPECT_EQ(unfit.error_text, "Firmware data missing");
    }
    EXPECT_TRUE(logger.requests.empty());
}

TEST_F(Vt9000Firmware, ADamagedFileGivesWholeBlocksOrNone)
{
    const QByteArrayList sound = three_blocks();
    const QByteArray file = sound.join("\r\n") + "\r\n#CHK(dec)=" + QByteArray::number(Checksum_Firmware_File(sound));
    Mutator mutator(1);
    for (int round = 0; round < 3000; ++round) {
        const QByteArrayList lines = split_lines(mutator.mutated(file));
        // Damage may slip past the parser alone, or past the checksum alone. When the checksum
        // still holds, any blocks that are read must equal those of the sound file.
        const bool checksum_holds = Checksum_Firmware_File(lines) == stated_checksum(lines);
        const auto blocks = parse_firmware(lines);
        if (!blocks)
            continue;
        EXPECT_TRUE(!checksum_holds || blocks == parse_firmware(sound)) << round;
        for (const FirmwareBlock& block : *blocks)
            EXPECT_EQ(block.bytes.size(), firmware_block_size) << round;
    }
}

TEST_F(Vt9000Firmware, TheFirstFailedBlockEndsTheWrite)
{
    control.Command_INITIATE_BOOTLOADER(serial, "9000");
    // The second block is answered with an error, so the third must not be sent, as the list of
    // requests confirms.
    tamper_with(cLOADER_WRITE, [count = 0](sim::Vt9000Frame& reply) mutable {
        if (++count == 2)
            reply = {cERROR, hex("02")};
    });
    EXPECT_THAT(load(three_blocks()), FailsWith(VT9000_COMMAND_SEQUENCE_ERROR));
    EXPECT_THAT(logger.request_codes(), ElementsAre(cINITIATE_BOOTLOADER, cLOADER_WRITE, cLOADER_WRITE));
}

} // namespace
} // namespace zento::test
