/*
 * Puts device statuses through vt9000_problem and checks the three things it gives back: the words
 * for the user, the unchanged code, and the reason for the log, which keeps the number and
 * whatever detail the control added.
 */
#include "app/vt9000/exchange_problems.h"
#include "controls/vt9000/errors.h"

#include <gtest/gtest.h>

namespace zento::test {
namespace {

using namespace vt9000;

TEST(Vt9000Problems, AreWordedFromTheCodeAndKeepTheControlsReasonForTheLog)
{
    // The rows cover the forms that a reason takes here: the number alone (25), number and detail
    // (19), and number, name and detail (2 and 18).
    const struct {
        DeviceStatus status;
        const char* text;
        const char* reason;
    } cases[] = {
        {DeviceStatus::fault(FT_TIMEOUT, "no reply to command 6 in 2 attempts"), "The logger did not answer.",
         "FT Error = 19: no reply to command 6 in 2 attempts"},
        {DeviceStatus::fault(FT_DEVICE_NOT_FOUND, "no USB device has the serial number QM1"),
         "The logger is no longer connected.",
         "FT Error = 2, FT device not found: no USB device has the serial number QM1"},
        {DeviceStatus::fault(FT_RECEIVED_BAD_CRC), "A reply arrived damaged.", "FT Error = 25"},
        // Words that the control gave itself are told as they stand.
        {DeviceStatus::fault(FT_OTHER_ERROR, "the firmware file is unfit: Firmware data missing")
             .worded("Firmware data missing"),
         "Firmware data missing", "FT Error = 18, FT Other Error: the firmware file is unfit: Firmware data missing"},
    };
    for (const auto& c : cases) {
        const ExchangeReport::Problem problem = vt9000_problem(c.status);
        EXPECT_EQ(problem.text, c.text);
        EXPECT_EQ(problem.code, c.status.code);
        EXPECT_EQ(problem.reason, c.reason);
    }
}

} // namespace
} // namespace zento::test
