/*
 * Exercises single commands between the control and the simulated logger: finding the device,
 * asking again after a lost reply, refusing a nested command, stopping, and turning a fault into a
 * code, a reason and a line in the debug log. A test usually sets up a fault or a timer first and
 * then runs a command. Timers go off while the command waits for its reply, which is how a test
 * reaches into a running one. The logger's requests and the fixture's rejected list show what
 * passed over the line.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ports.h"
#include "platform/user_settings.h"
#include "platform/version.h"
#include "tests/controls/vt9000/control_test.h"

namespace zento::test {
namespace {

using namespace vt9000;
using sim::Fault;
using testing::ElementsAre;
using Vt9000Link = Vt9000ControlTest;

TEST_F(Vt9000Link, AScanListsTheAttachedLoggersOfTheChosenBrand)
{
    sim::Vt9000Logger unplugged("QM100002");
    unplugged.unplug();
    // Both extra devices share the port of the real logger and differ from it in serial number and
    // description, which is what the filter has to go by.
    assign_usb_device({"QM100003", "VT9000 Series Data Logger", logger.port()});
    assign_usb_device({"QM100004", "USB Serial Converter", logger.port()});
    const auto serials = [this](MAP_DEVICES filter) {
        control.set_mapped_usb_devices(filter);
        QStringList found;
        for (const FT_Device_Class& device : control.Get_FT_Map())
            found += device.Serial;
        // Keeps only the serial numbers used in this test, whatever else the scan finds.
        return found.filter("QM10000");
    };

    EXPECT_THAT(serials(QMX_ONLY), ElementsAre("QM100001"));
    EXPECT_THAT(serials(VT9000_AND_QMX), ElementsAre("QM100001", "QM100003"));
    EXPECT_THAT(serials(MAP_DEVICES{5}), ElementsAre("QM100001", "QM100003", "QM100004"));
    QString identity;
    EXPECT_THAT(control.Get_Device_ID_as_string("QM100002", identity), FailsWith(FT_DEVICE_NOT_FOUND));
}

TEST_F(Vt9000Link, ALostReplyIsAskedForOnceMore)
{
    QString identity;
    for (const Fault fault : {Fault::Drop, Fault::Truncate, Fault::Corrupt}) {
        logger.fail_reply(0, fault);
        EXPECT_THAT(control.Get_Device_ID_as_string(serial, identity), Succeeds());
        EXPECT_EQ(identity, "VT9104");
    }
    // Each of the three faults cost one retry. Only the corrupted reply was rejected, because a
    // dropped or truncated one never makes a complete frame.
    EXPECT_EQ(control.RetryCount(), 3);
    EXPECT_THAT(rejected, ElementsAre(FT_RECEIVED_BAD_CRC));

    logger.fail_from_reply(0, Fault::Drop);
    EXPECT_THAT(control.Get_Device_ID_as_string(serial, identity), FailsWith(FT_TIMEOUT));
    // The first attempt and one repeat, then the command gives up.
    EXPECT_EQ(logger.reply_count(), 2);
}

TEST_F(Vt9000Link, TheTwinOfALateReplyDoesNotAnswerTheNextCommand)
{
    // The manifests differ, so a leftover reply to the first command would show up as the text of
    // the second.
    logger.set_manifests("user", "owner");
    logger.pace(76800);
    logger.set_fault_delay(1s);
    logger.fail_reply(0, Fault::Delay);

    QString user, owner;
    EXPECT_THAT(control.Command_READ_USER_MANIFEST_TEXT(serial, user), Succeeds());
    EXPECT_THAT(control.Command_READ_OWNER_MANIFEST_TEXT(serial, owner), Succeeds());
    EXPECT_EQ(user + ' ' + owner, "user owner");
}

TEST_F(Vt9000Link, ANestedCommandIsRefusedAndDisturbsNothing)
{
    // The slow line keeps the outer command waiting when the timer starts the nested one after 20
    // ms.
    logger.pace(9600);
    THIS_LOG state;
    DeviceStatus nested;
    clock.after(20ms, &control, [&] { nested = control.Command_READ_THIS_LOG_INFO(serial, state); });

    QString text;
    EXPECT_THAT(control.Command_READ_USER_MANIFEST_TEXT(serial, text), Succeeds());
    EXPECT_THAT(nested, FailsWith(VT9000_BUSY));
    // The refused command must not reach the wire, where its reply could be mixed up with the one
    // awaited.
    EXPECT_THAT(logger.request_codes(), ElementsAre(cREAD_USER_MANIFEST_TEXT));
}

TEST_F(Vt9000Link, StoppingEndsTheRunningCommandAndAllLaterOnes)
{
    // With its reply dropped, the command is still waiting when it is stopped after 100 ms.
    logger.fail_reply(0, Fault::Drop);
    clock.after(100ms, &control, [this] { control.set_Stop_Process(true); });
    int rtc = 0;
    EXPECT_THAT(control.Command_READ_RTC(serial, rtc), FailsWith(VT9000_STOPPED));
    EXPECT_THAT(control.Command_READ_RTC(serial, rtc), FailsWith(VT9000_STOPPED));
    // One request in all: the stopped command was not repeated and the second was never sent. The
    // stop stays in force until it is taken back below.
    EXPECT_EQ(logger.requests.size(), 1U);

    control.set_Stop_Process(false);
    EXPECT_THAT(control.Command_READ_RTC(serial, rtc), Succeeds());
}

TEST_F(Vt9000Link, SettingsOutOfRangeAreRefused)
{
    EXPECT_THROW(control.set_MessageTimeOut(20), Failure);
    EXPECT_THROW(control.set_Read_TimeOUT(5001), Failure);
    EXPECT_THROW(control.set_Write_TimeOUT(-1), Failure);
    // A refused value leaves the earlier setting in place.
    EXPECT_EQ(control.Read_TimeOUT(), 300);
    // An unlisted dump size does not throw but leaves DUMP_SIZE_32 in force, and the unsupported
    // flow control is reported only when a command is run.
    control.set_DumpSize(VT9000_DUMP_DATA_SIZE{10});
    EXPECT_EQ(control.DumpSize(), DUMP_SIZE_32);
    control.set_FlowControl(FT_FLOW_DTR_DSR);
    EXPECT_THAT(control.Command_MASTER_RESET(serial), FailsWith(FT_NOT_SUPPORTED));
}

TEST_F(Vt9000Link, TheDebugLogIsWrittenOnlyWhenSwitchedOn)
{
    const QString path = program_folder() + "/VT9000_debug.txt";
    control.Command_MASTER_RESET(serial);
    EXPECT_FALSE(QFile::exists(path));

    // The setting is made before a new control is created, as the fixture's own control started
    // without it.
    set_user_setting("VT9000ActiveX", "DebugToFile", "1");
    ctlVT9000().Command_MASTER_RESET(serial);
    EXPECT_THAT(read_file(path).toStdString(),
                testing::ContainsRegex("VT9000 control started\n.*Attempting to Open Port\n.*Port Open, Handle = 1"));
}

TEST_F(Vt9000Link, EachFailureLogsItsReasonAndHasItsOwnCode)
{
    const QString path = program_folder() + "/VT9000_debug.txt";
    set_user_setting("VT9000ActiveX", "DebugToFile", "1");
    ctlVT9000 traced;
    // Two attempts of 0.2 s end well before the delay of 2 s, so the late reply counts as missing.
    traced.set_MessageTimeOut(0.2f);
    logger.set_fault_delay(2s);
    const struct {
        const char* fault;
        std::function<void()> inject;
        FT_ERRORS code;
        const char* reason;
    } cases[] = {
        {"dropped", [&] { logger.fail_from_reply(0, Fault::Drop); }, FT_TIMEOUT, "no reply to command 6 in 2 attempts"},
        {"cut short", [&] { logger.fail_from_reply(0, Fault::Truncate); }, FT_TIMEOUT, "no reply to command 6"},
        {"corrupted", [&] { logger.fail_from_reply(0, Fault::Corrupt); }, FT_RECEIVED_BAD_CRC,
         "command 6 got no reply with a right CRC in 2 attempts"},
        {"short", [&] { tamper_with(cIDENTIFY, [](sim::Vt9000Frame& reply) { reply.data.chop(1); }); },
         VT9000_UNEXPECTED_REPLY, "the reply to command 6 holds 5 bytes, not 6"},
        {"refused",
         [&] { tamper_with(cIDENTIFY, [](sim::Vt9000Frame& reply) {
                   // Error 3 has a code of its own, whereas error 7 below has none and is reported
                   // as FT_OTHER_ERROR with its number in the reason.
                   reply = {cERROR, QByteArray(1, '\3')};
               }); },
         VT9000_BAD_CALIBRATION, "the logger refused the command: its calibration is bad"},
        {"refused oddly",
         [&] { tamper_with(cIDENTIFY, [](sim::Vt9000Frame& reply) {
                   reply = {cERROR, QByteArray(1, '\7')};
               }); },
         FT_OTHER_ERROR, "the logger refused the command with error 7"},
        {"unplugged", [&] { logger.unplug(); }, FT_DEVICE_NOT_FOUND, "no USB device has the serial number QM100001"},
        {"late", [&] { logger.fail_from_reply(0, Fault::Delay); }, FT_TIMEOUT, "no reply to command 6 in 2 attempts"},
    };
    for (const auto& fault : cases) {
        // Each case leaves its fault behind, so all three kinds are cleared before the next one is
        // injected.
        logger.plug_in();
        logger.set_fault_plan({});
        logger.tamper = {};
        fault.inject();
        QString identity;
        const DeviceStatus status = traced.Get_Device_ID_as_string(serial, identity);
        EXPECT_THAT(status, FailsWith(fault.code)) << fault.fault;
        EXPECT_THAT(status.reason.toStdString(), testing::HasSubstr(fault.reason)) << fault.fault;
        // The file grows from case to case, so the last failure line belongs to the command just
        // run. It must carry the code as a number and the same reason as the returned status.
        const QStringList failures = QString::fromUtf8(read_file(path)).split('\n').filter("Failed (");
        ASSERT_FALSE(failures.isEmpty()) << fault.fault;
        EXPECT_TRUE(failures.back().trimmed().endsWith(QString("Failed (%1): %2").arg(fault.code).arg(status.reason)))
            << fault.fault << ": " << failures.back().toStdString();
    }
}

TEST_F(Vt9000Link, ReportsTheVersionsOfWhatIsLoaded)
{
    EXPECT_TRUE(ctlVT9000::DLL_Version("libQt6SerialPort").startsWith("libQt6SerialPort [ 6."));
    // A library or driver that is not found gives a text, not an error.
    EXPECT_EQ(ctlVT9000::DLL_Version("absent"), "absent [unknown]");
    EXPECT_EQ(ctlVT9000::Driver_Version("absent"), "absent [unknown]");
    EXPECT_EQ(ctlVT9000::OCX_Version(), "OCX: " + zento_version().toString());
}

} // namespace
} // namespace zento::test
