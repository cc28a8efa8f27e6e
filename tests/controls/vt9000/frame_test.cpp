/*
 * Damages built frames at random and checks that take_frame yields either a CRC error or the very
 * data that was sent.
 */
#include "controls/vt9000/frame.h"

#include "tests/support/mutator.h"

#include <gtest/gtest.h>

namespace zento::test {
namespace {

using namespace vt9000;

TEST(Vt9000Frame, DamagedBytesNeverPassForAnotherFrame)
{
    Mutator mutator(1);
    for (int round = 0; round < 5000; ++round) {
        const QByteArray data = mutator.noise(1 + mutator.below(256));
        QByteArray frame = data;
        ASSERT_EQ(Build_Frame(cDATA, frame), FT_OK);

        QByteArray received = mutator.mutated(frame);
        // Damage can leave several pieces, so frames are taken until more bytes would be needed.
        // Each other result must consume something, or this loop would never end.
        for (qsizetype before = received.size();; before = received.size()) {
            const Reply reply = take_frame(received);
            if (reply.status.code == FT_TIMEOUT)
                break;
            ASSERT_LT(received.size(), before) << round;
            EXPECT_TRUE(reply.status.code == FT_RECEIVED_BAD_CRC || (reply.code == cDATA && reply.data == data))
                << round;
        }
    }
}

} // namespace
} // namespace zento::test
