/*
 * Drives SerialLink against a simulated device that echoes what it receives, through reading,
 * exclusive use and unplugging, then checks that assigned ports and USB devices are listed while
 * the device is present.
 */
#include "platform/serial_link.h"

#include "platform/ports.h"
#include "sim/serial_device.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

class Echo : public sim::SerialDevice {
    void receive(const QByteArray& bytes) override { send(bytes); }
};

using Serial = SandboxTest;

TEST_F(Serial, ReadsEndWithTheDataTheTimeOutOrTheLossOfTheDevice)
{
    Echo device;
    SerialLink link;
    ASSERT_TRUE(link.open(device.port(), 76800));
    // Holds zero, line ends and the flow control bytes 11 and 13, which a terminal line not set to
    // raw would alter or swallow.
    const QByteArray bytes = QByteArray::fromHex("00 0A 0D 11 13 FF");
    ASSERT_TRUE(link.write(bytes, 1s));
    EXPECT_EQ(link.read(4, 1s), bytes.first(4));
    // Only two of the six bytes are left, so the read returns fewer than asked when its time runs
    // out.
    EXPECT_EQ(link.read(4, 1s), bytes.last(2));

    SerialLink second;
    EXPECT_FALSE(second.open(device.port(), 9600));
    EXPECT_EQ(second.error(), SerialLink::Error::Busy);

    device.unplug();
    // With a limit of a day, it is the loss of the device that must end this read, not the
    // time-out.
    EXPECT_TRUE(link.read(1, 24h).isEmpty());
    EXPECT_EQ(link.error(), SerialLink::Error::Lost);
    EXPECT_FALSE(link.open(device.port(), 9600));
    EXPECT_EQ(link.error(), SerialLink::Error::NotFound);
}

TEST_F(Serial, AssignedDevicesAreListedWhileTheyAreThere)
{
    Echo device;
    assign_com_port(16, device.port());
    assign_usb_device({"A1B2C3", "Logger, nine channels", device.port()});
    const auto listed = testing::Contains(testing::Field(&UsbDevice::description, "Logger, nine channels"));

    // Port 6 has no assignment here, yet still maps to a device name.
    EXPECT_EQ(com_port_device(6), "/dev/ttyUSB1");
    EXPECT_EQ(available_com_ports().back().device, device.port());
    EXPECT_THAT(available_usb_devices(), listed);
    device.unplug();
    EXPECT_THAT(available_usb_devices(), testing::Not(listed));
}

} // namespace
} // namespace zento::test
