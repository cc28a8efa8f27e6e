/*
 * Drives the serial port of a simulated reader and checks the main window, the log and the RTS and
 * DTR lines. The first test relies on the fixture having opened Com3 before its body runs. The
 * others set reader_type in Software_Settings and then call the port functions, which have to act
 * on the new type.
 */
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/reading/windows/serial_port_list.h"
#include "platform/files.h"
#include "platform/serial_link.h"
#include "tests/support/loggers/mk3_reader_test.h"

#include <QComboBox>

namespace zento::test {
namespace {

using ReaderPort = Mk3ReaderTest;

TEST_F(ReaderPort, MissingPortIsReportedAndItsReasonLogged)
{
    EXPECT_EQ(main_window.status[StatusPanel::Reader], "Com3: Open");
    reader.unplug();
    messages.expect("Unable to open port Com3.");
    Open_Reader_Port();
    EXPECT_FALSE(Is_Reader_Port_Open());
    EXPECT_EQ(main_window.port_picture, PortPicture::Port_Closed);
    EXPECT_FALSE(main_window.action(MenuItem::ButtonRead).isEnabled());
    EXPECT_TRUE(read_file(log_file_path()).contains("no such device"));
}

TEST_F(ReaderPort, EachReaderIsPoweredByItsOwnLines)
{
    // RTS goes up for each of these types, DTR for TYPE_VT411 alone. Power off drops both lines
    // but keeps the port open for the next round.
    for (const auto& [type, dtr] : {std::pair{TYPE_VT450_MK1, false}, {TYPE_VT451_MK3, false}, {TYPE_VT411, true}}) {
        Software_Settings.reader_type = type;
        Reader_Power_On();
        EXPECT_TRUE(MSComm1().rts());
        EXPECT_EQ(MSComm1().dtr(), dtr);
        Reader_Power_Off();
        EXPECT_FALSE(MSComm1().rts() || MSComm1().dtr());
        EXPECT_TRUE(Is_Reader_Port_Open());
    }
}

TEST_F(ReaderPort, OtherReadersLeaveThePortClosed)
{
    Software_Settings.reader_type = TYPE_VT9000;
    Reader_Power_Off();
    EXPECT_EQ(main_window.status[StatusPanel::Reader], "VT9000 USB");
    EXPECT_FALSE(Is_Reader_Port_Open());

    Software_Settings.reader_type = TYPE_VT64TH;
    Open_Reader_Port();
    EXPECT_FALSE(Is_Reader_Port_Open());
}

TEST_F(ReaderPort, ListOffersThePortsWithTheirDevices)
{
    QComboBox list;
    // Left over from an earlier fill: "Not Set" comes first only if filling clears the list.
    list.addItem("stale");
    Fill_Serial_Port_List(list);
    EXPECT_EQ(list.itemText(0), "Not Set");
    EXPECT_EQ(list.itemText(list.findData(com_port)), "COM 3 (" + reader.port() + ")");
}

} // namespace
} // namespace zento::test
