#include "platform/at_once.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zento {
namespace {

/// One call's parts, on its caller's stack; every field but `work` is guarded by the helpers' mutex.
struct Batch {
    const std::function<void(std::size_t)>* work;
    std::size_t count;
    std::size_t next = 1; ///< The caller runs the first part itself.
    std::size_t running = 0;
};

/// Threads kept for the calls to come: starting a thread for each part costs more than a chart band takes to draw.
/// They live as long as the process, idle between calls, and hold no state of their own between parts.
class Helpers {
public:
    void run(std::size_t count, const std::function<void(std::size_t)>& work)
    {
        Batch batch{&work, count};
        {
            const std::scoped_lock lock(mutex_);
            for (; threads_ < count - 1; ++threads_)
                std::thread([this] { serve(); }).detach();
            waiting_.push_back(&batch);
        }
        wake_.notify_all();
        work(0);

        // The caller takes the parts that no helper has begun, so that a call made by a helper never waits for one.
        std::unique_lock lock(mutex_);
        while (batch.next < batch.count)
            run_next(batch, lock);
        std::erase(waiting_, &batch);
        finished_.wait(lock, [&] { return batch.running == 0; });
    }

private:
    void serve()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !waiting_.empty(); });
            Batch& batch = *waiting_.front();
            run_next(batch, lock);
        }
    }

    /// Runs the next part of `batch` unlocked. A batch leaves the queue when its last part has begun.
    void run_next(Batch& batch, std::unique_lock<std::mutex>& lock)
    {
        const std::size_t part = batch.next++;
        if (batch.next == batch.count)
            std::erase(waiting_, &batch);
        ++batch.running;
        lock.unlock();
        (*batch.work)(part);
        lock.lock();
        if (--batch.running == 0)
            finished_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Batch*> waiting_;
    std::size_t threads_ = 0;
};

} // namespace

void at_once(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> failures(count);
    const std::function<void(std::size_t)> run = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    if (count == 1) {
        run(0);
    } else if (count > 1) {
        // Never destroyed, so that no thread is joined while the process exits.
        static Helpers& helpers = *new Helpers;
        helpers.run(count, run);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace zento
