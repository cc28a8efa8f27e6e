/*
 * Checks that at_once runs every part exactly once, even when called from several threads and from
 * within its own parts, and that it passes on an exception.
 */
#include "platform/at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zento::test {
namespace {

TEST(AtOnce, RunsEachPartOnceFromAnyThreadAndFromItsOwnParts)
{
    constexpr std::size_t callers = 4;
    constexpr std::size_t parts = 6;
    // One counter for each caller, outer and inner part, 144 in all; the last is (3 * 6 + 5) * 6 +
    // 5 = 143.
    std::vector<std::atomic<int>> runs(callers * parts * parts);
    {
        // The threads join at the end of this block, so the counts are final when they are read.
        std::vector<std::jthread> threads;
        for (std::size_t caller = 0; caller < callers; ++caller) {
            threads.emplace_back([&, caller] {
                for (int round = 0; round < 20; ++round) {
                    at_once(parts, [&](std::size_t outer) {
                        at_once(parts, [&](std::size_t inner) { ++runs[(caller * parts + outer) * parts + inner]; });
                    });
                }
            });
        }
    }
    for (const std::atomic<int>& count : runs)
        EXPECT_EQ(count, 20);
}

TEST(AtOnce, ThrowsWhatAPartThrewOnceAllAreDone)
{
    for (const std::size_t count : {std::size_t(1), std::size_t(5)}) {
        std::atomic<std::size_t> done = 0;
        EXPECT_THROW(at_once(count,
                             [&](std::size_t part) {
                                 if (part == count - 1)
                                     throw std::runtime_error("part failed");
                                 ++done;
                             }),
                     std::runtime_error);
        // The other parts are done when the exception arrives: none of them for a count of 1, four
        // for 5.
        EXPECT_EQ(done, count - 1);
    }
    at_once(0, [](std::size_t) { FAIL(); });
}

} // namespace
} // namespace zento::test
