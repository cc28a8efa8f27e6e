/*
 * Starts a thread for every part but the first, holds back what each part throws, and then
 * rethrows the failure of the lowest-numbered part.
 */
#include "app/store/in_parallel.h"

#include <exception>
#include <thread>
#include <vector>

namespace zento {

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    const auto run = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        // Leaving this block joins the threads, so that `failures` is complete before it is read.
        std::vector<std::jthread> threads;
        threads.reserve(count > 0 ? count - 1 : 0);
        for (std::size_t part = 1; part < count; ++part)
            threads.emplace_back(run, part);
        if (count > 0)
            run(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace zento
