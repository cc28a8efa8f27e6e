#pragma once

#include <cstddef>
#include <functional>

namespace zento {

/// Runs `work(0)` to `work(count - 1)` at the same time on threads kept for it, the first on the calling thread, and
/// returns when all have returned. A part that no thread is free for runs on the calling thread. What one of them
/// throws is thrown here once all are done.
void at_once(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace zento
