/*
 * Replaces real time by a counter that moves only in advance(). Waits call it in 1 ms steps
 * between rounds of the event loop, and it runs the due timers in order of time.
 */
#include "tests/support/virtual_clock.h"

#include <QCoreApplication>

namespace zento::test {
namespace {

double in_seconds(Clock::Duration length)
{
    return std::chrono::duration<double>(length).count();
}

} // namespace

VirtualClock::VirtualClock() : start_(day_number(QDate(2026, 6, 15), QTime(10, 0)))
{
    set_clock(this);
}

VirtualClock::~VirtualClock()
{
    set_clock(nullptr);
}

DayNumber VirtualClock::precise_now() const
{
    return add_seconds(start_, in_seconds(elapsed_));
}

void VirtualClock::set_now(DayNumber moment)
{
    // With 5 s elapsed, the start lies 5 s before the moment, so pending timers keep their delays.
    start_ = add_seconds(moment, -in_seconds(elapsed_));
}

bool VirtualClock::wait_until(const std::function<bool()>& done, Duration timeout)
{
    const Duration deadline = elapsed_ + timeout;
    while (!done()) {
        if (elapsed_ >= deadline)
            return false;
        QCoreApplication::processEvents();
        advance(1ms);
    }
    return true;
}

void VirtualClock::after(Duration delay, QObject* context, std::function<void()> action)
{
    timers_.emplace(elapsed_ + delay, Timer{context, std::move(action)});
}

void VirtualClock::advance(Duration length)
{
    const Duration target = elapsed_ + length;
    while (!timers_.empty() && timers_.begin()->first <= target) {
        // Taken out before it runs, so the action may add timers or advance the clock itself;
        // max() then keeps time from going back.
        const auto due = timers_.extract(timers_.begin());
        elapsed_ = std::max(elapsed_, due.key());
        if (due.mapped().context)
            due.mapped().action();
    }
    elapsed_ = std::max(elapsed_, target);
}

} // namespace zento::test
