#pragma once

#include <cstddef>
#include <functional>

namespace zento {

/// Runs `work(0)` to `work(count - 1)`, the first on the calling thread and each other one on a thread of its own, and
/// returns when all have returned; what one of them throws is thrown here once all are done. For parts that take
/// milliseconds, such as the data strings of a download: unlike `at_once`, it keeps no threads between calls, so that a
/// process forked after a call, as the tests that kill a save are, can make the next one.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace zento
