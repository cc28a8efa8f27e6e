#include "platform/device_status.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zento::test {
namespace {

TEST(CommandResult, HoldsAValueExactlyWhenItsStatusIsASuccess)
{
    const CommandResult<int> got = 7;
    EXPECT_TRUE(got);
    EXPECT_TRUE(got.status.ok());
    EXPECT_EQ(*got, 7);

    const DeviceStatus failures[] = {DeviceStatus::failure("The logger did not answer.", 19), DeviceStatus::fault(0),
                                     DeviceStatus::fault(19, "no reply"), DeviceStatus::failure("Refused")};
    for (const DeviceStatus& failure : failures) {
        const CommandResult<int> failed = failure;
        EXPECT_FALSE(failed) << failure.code;
        EXPECT_FALSE(failed.status.ok()) << failure.code;
        EXPECT_FALSE(failed.value.has_value());
    }

    // A success has no value to give: a result that claimed to have failed with it would be a failure without words.
    for (const DeviceStatus& success : {DeviceStatus::success(), DeviceStatus::success(3), DeviceStatus{}})
        EXPECT_THROW(CommandResult<int>{success}, std::logic_error) << success.code;
}

} // namespace
} // namespace zento::test
