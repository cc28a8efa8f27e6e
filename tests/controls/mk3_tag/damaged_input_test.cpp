/*
 * Feeds damaged input to the Mk3 protocol at three depths: to the frame parser itself, to whole
 * replies on the simulated wire, and to the data inside frames that are otherwise sound. An error
 * is always an acceptable outcome, while data that differs from what was sent is not. The mutators
 * start from fixed seeds, so a failing round can be repeated from the number printed with it.
 */
#include "controls/mk3_tag/frame.h"
#include "tests/controls/mk3_tag/control_fixture.h"
#include "tests/support/mutator.h"

namespace zento::test {
namespace {

using namespace mk3;

class Mk3DamagedInput : public Mk3ControlTest {
protected:
    Mk3DamagedInput() { tag.log_since(seconds_per_hour, 100); }

    DeviceStatus download()
    {
        QString name = "Depot";
        DayNumber issued = 0;
        DayNumber first_reading = 0;
        double rate = 0;
        int block_size = largest_download_block;
        return control.Command_Read_Log(name, log, issued, first_reading, rate, block_size);
    }

    std::vector<int> log;
};

TEST_F(Mk3DamagedInput, NeverPassesForAnotherFrame)
{
    Mutator mutator(1);
    for (int round = 0; round < 5000; ++round) {
        const QByteArray data = mutator.noise(mutator.below(256));
        const QByteArray bytes = mutator.mutated(sim::Mk3Reader::frame({TAG_DATA, data}));
        const int first_piece = mutator.below(bytes.size() + 1);

        // The bytes arrive in two pieces, so whatever the parser has seen so far must survive in
        // this structure between the calls. The cut may fall at either end, which makes one piece
        // empty.
        Comms_Structure received;
        Parse_Mk3_Received_Bytes(received, bytes.left(first_piece));
        Parse_Mk3_Received_Bytes(received, bytes.mid(first_piece));
        const bool accepted = received.message_received && !received.rx_crc_bad;
        EXPECT_TRUE(!accepted || (received.rx_command == TAG_DATA && received.rx_message_data == data)) << round;
    }
}

TEST_F(Mk3DamagedInput, OnTheWireGivesTheExactLogOrAnError)
{
    int successes = 0;
    for (unsigned seed = 0; seed < 20; ++seed) {
        // The mutator lives in the plan, so its sequence runs on from reply to reply and starts
        // afresh with the next seed.
        reader.set_fault_plan([mutator = Mutator(seed)](int, QByteArray& reply) mutable {
            if (mutator.one_in(3))
                reply = mutator.mutated(reply);
            return sim::Fault::None;
        });
        if (download() != ALL_OK)
            continue;
        ++successes;
        EXPECT_THAT(log, testing::ElementsAreArray(tag.readings)) << seed;
    }
    // Without this, a control that failed every download would pass.
    EXPECT_GT(successes, 0);
}

TEST_F(Mk3DamagedInput, InSoundFramesEndsEveryRead)
{
    Mutator mutator(1);
    reader.intercept = [&](const sim::Mk3Message& request) {
        sim::Mk3Message reply = tag.answer(request);
        // The data is damaged before it is framed, so the CRC matches and the decoding has to cope
        // by itself.
        if (mutator.one_in(3))
            reply.data = mutator.mutated(reply.data).left(255);
        return reply;
    };
    for (int round = 0; round < 100; ++round) {
        TAG_FACTORY factory;
        TAG_CALIBRATION calibration;
        TAG_ALARM alarms;
        QString text;
        DayNumber date = 0;
        std::uint8_t line = 1;
        bool one_block = false;
        control.Command_Read_Factory(factory);
        control.Command_Read_Calibration(calibration);
        control.Command_Read_Alarms(alarms);
        control.Command_Read_Date_Of_First_Use(date);
        control.Command_Read_Owner(text);
        control.Command_Read_User_Manifest(text, line, one_block);
        control.Command_Read_Reader_Log_BY_INDEX(text, date, 1);
        // An address beyond all memory is raised rather than returned.
        EXPECT_THAT(failure_of([&] { download(); }).toStdString(),
                    testing::AnyOf("no failure", testing::HasSubstr("Overflow")))
            << round;
    }
}

} // namespace
} // namespace zento::test
