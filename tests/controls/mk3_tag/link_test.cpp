/*
 * Exercises the control's serial link: the bytes of a request, the four attempts at an exchange
 * and their counters, the port's state, and the RTS and CTS lines. Most tests run the control
 * against the simulated reader and damage or delay its replies. The wired test puts in a link of
 * its own, because it has to see and drive the lines themselves. The last two tests need no port
 * and check the CRC and temperature conversions by value.
 */
#include "platform/serial_link.h"
#include "tests/controls/mk3_tag/control_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace zento::test {
namespace {

using namespace mk3;
using sim::Fault;
using Mk3Link = Mk3ControlTest;

TEST_F(Mk3Link, RequestFollowsItsPreamble)
{
    TAG_FACTORY factory;
    EXPECT_EQ(control.Command_Read_Factory(factory), ALL_OK);
    // Four preamble bytes 55h, the start byte AAh, the command 5Ch, a data length of 0, two CRC
    // bytes and the end byte 55h.
    EXPECT_EQ(reader.bytes_received.toHex(), "55555555aa5c0038b055");

    reader.bytes_received.clear();
    control.set_PreAmbleCount(32);
    control.Command_Read_Factory(factory);
    // One preamble byte more than the count is sent: a count of 32 puts the start byte at index
    // 33.
    EXPECT_EQ(reader.bytes_received.indexOf('\xAA'), 33);
}

TEST_F(Mk3Link, EachFaultCostsAnAttemptAndIsCountedAsItsOwnKind)
{
    using Damage = std::function<Fault(QByteArray&)>;
    struct Case {
        const char* name;
        Damage damage;
        int bad_crc;
        int no_reply;
    };
    // The counts cover four attempts. A NAK goes into neither counter and shows as the remainder
    // in the reason. After a wrong end byte, the sound frame that follows in the same reply is not
    // accepted either.
    const Case cases[] = {
        {"silence", [](QByteArray&) { return Fault::Drop; }, 0, 4},
        {"half a frame", [](QByteArray&) { return Fault::Truncate; }, 0, 4},
        {"flipped bit", [](QByteArray&) { return Fault::Corrupt; }, 4, 0},
        {"NAK", [](QByteArray& reply) { return reply = sim::Mk3Reader::frame({NAK}), Fault::None; }, 0, 0},
        {"wrong end byte", [](QByteArray& reply) { return reply = reply.chopped(1) + "x" + reply, Fault::None; }, 0, 4},
        {"bad frame, then more", [](QByteArray& reply) { return reply[4] ^= 1, reply += "UU", Fault::None; }, 4, 0},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        // A sound exchange first, so that nothing is still awaited from the case before.
        TAG_SYSTEM system;
        reader.set_fault_plan({});
        ASSERT_EQ(control.Command_Read_System_Data(system), ALL_OK);
        control.resetCRCcount();
        control.ResetNoReplyCounter();
        control.ResetSuccessCounter();
        reader.set_fault_plan([&](int, QByteArray& reply) { return fault.damage(reply); });
        const DeviceStatus status = control.Command_Read_System_Data(system);
        EXPECT_EQ(status, NO_REPLY);
        EXPECT_EQ(reader.reply_count(), 4);
        EXPECT_EQ(control.BadCRCcounter(), fault.bad_crc);
        EXPECT_EQ(control.NoReplyCounter(), fault.no_reply);
        EXPECT_EQ(control.SuccessCounter(), 0);
        EXPECT_EQ(status.reason,
                  QString("no sound reply to command 225 in 4 attempts: %1 unanswered, %2 with a bad CRC, %3 NAK")
                      .arg(fault.no_reply)
                      .arg(fault.bad_crc)
                      .arg(4 - fault.no_reply - fault.bad_crc));
    }
}

TEST_F(Mk3Link, NoiseAroundASlowReplyDoesNoHarm)
{
    reader.pace(9600);
    reader.set_fault_plan([](int, QByteArray& reply) {
        // The noise alone takes about 0.3 s at 9600 baud, and the bytes after the reply look like
        // the start of another frame. One attempt must still be enough.
        reply = QByteArray(300, '\x11') + reply + "\x55\xAA\x55";
        return Fault::None;
    });
    QByteArray identity;
    EXPECT_EQ(control.Command_Identify(identity), ALL_OK);
    EXPECT_EQ(identity, "Velmarant-VT451T2007");
    EXPECT_EQ(reader.reply_count(), 1);
}

TEST_F(Mk3Link, StopWaitsLongerThanOtherCommands)
{
    // Other commands give up after about a second, so a reply that takes two would count as
    // missing there.
    reader.set_fault_delay(2s);
    reader.fail_reply(0, Fault::Delay);
    EXPECT_EQ(control.Command_Stop_Logging(0), ALL_OK);
    EXPECT_EQ(control.NoReplyCounter(), 0);
}

TEST_F(Mk3Link, ClosedOrVanishedPortFailsTheCommand)
{
    TAG_SYSTEM system;
    reader.fail_reply(0, Fault::Unplug);
    EXPECT_EQ(control.Command_Read_System_Data(system), UNSPECIFIED_ERROR);
    // Losing the port closes it in the control too, so the next command fails before anything is
    // sent.
    EXPECT_FALSE(control.Port_Open());
    const DeviceStatus stopped = control.Command_Stop_Logging(0);
    EXPECT_EQ(stopped, UNSPECIFIED_ERROR);
    EXPECT_EQ(stopped.reason, "the test pattern could not be sent: the port is closed");
}

TEST_F(Mk3Link, SettingsAreRefusedInTheWrongState)
{
    EXPECT_EQ(failure_of([&] { control.set_Port_Open(true); }), "Port setting already incorrect: ");
    EXPECT_EQ(failure_of([&] { control.set_Port_Number(4); }), "Close port before changing port number: ");
    EXPECT_EQ(failure_of([&] { control.get_ports(); }), "get ports: Operation not avilable when port is open");
    // These are the nearest counts outside the accepted range of 3 to 32.
    for (const int count : {2, 33})
        EXPECT_THROW(control.set_PreAmbleCount(count), Failure);

    control.set_Port_Open(false);
    EXPECT_EQ(failure_of([&] { control.set_Reader_On(true); }), "Reader On: Port not yet open");
    EXPECT_EQ(failure_of([&] { control.set_DTREnable(true); }), "DTREnable: Port not yet open");
    EXPECT_TRUE(control.get_ports().contains(com_port));
    reader.unplug();
    EXPECT_THROW(control.set_Port_Open(true), Failure);
}

struct WiredLink : SerialLink {
    std::optional<bool> cts() override { return tag_in_field; }
    bool tag_in_field = false;
};

TEST_F(Mk3Link, ReaderIsPoweredByRtsAndReportsItsTagOnCts)
{
    // The second control uses the same port number, so the first has to let go of it.
    control.set_Port_Open(false);
    WiredLink* link = nullptr;
    // The control owns the link; the bare pointer serves to watch RTS and to move CTS.
    set_serial_link_factory([&] { return std::unique_ptr<SerialLink>(link = new WiredLink); });
    VT45xMk3Tag wired;
    QSignalSpy present(&wired, &VT45xMk3Tag::TagPresent);
    wired.set_Port_Number(com_port);
    wired.set_Port_Open(true);
    EXPECT_FALSE(link->rts());
    wired.set_Reader_On(true);
    EXPECT_TRUE(link->rts());

    link->tag_in_field = true;
    ASSERT_TRUE(present.wait());
    EXPECT_EQ(present.takeFirst().first(), true);

    QByteArray identity;
    wired.Command_Identify(identity);
    // The list was emptied above, so this signal comes from the command itself.
    EXPECT_FALSE(present.isEmpty());
}

TEST(Mk3Values, CrcIsInsertedAfterItsBytes)
{
    QByteArray frame = QByteArray::fromHex("aa01000000");
    int end = 2;
    // On entry `end` is the index of the last byte covered. The CRC 2000h goes in behind it, low
    // byte first, and `end` moves past it, from 2 to 5.
    EXPECT_EQ(VT45xMk3Tag::Generate_CRC(frame, end, true), 0x2000);
    EXPECT_EQ(frame.toHex(), "aa01000020");
    EXPECT_EQ(end, 5);
    EXPECT_EQ(VT45xMk3Tag::Generate_CRC(frame, end = 3, true), 0);
    EXPECT_EQ(VT45xMk3Tag::Generate_CRC(frame, end = 0, false), 65535);
}

TEST(Mk3Values, TemperaturesAreScaledWithinTheirLimits)
{
    // The scale spreads -200 to 200 degrees over 0 to 65535, and values beyond are clamped. 25
    // degrees give 225 / 400 * 65535 = 36863.4, cut to 36863. The way back rounds to two decimals,
    // so 36863 gives 25 again.
    for (const auto& [celsius, scaled] : {std::pair{-250.F, 0}, {0.F, 32767}, {25.F, 36863}, {250.F, 65535}})
        EXPECT_EQ(VT45xMk3Tag::Float2ScaledInt(celsius), scaled);
    for (const auto& [scaled, celsius] :
         {std::pair{-5, -200.F}, {1, -199.99F}, {32767, 0.F}, {32768, 0.F}, {36863, 25.F}, {70000, 200.F}})
        EXPECT_EQ(VT45xMk3Tag::ScaledInt2Float(scaled), celsius);
}

} // namespace
} // namespace zento::test
