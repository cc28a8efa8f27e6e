/*
 * Supplies the time, and the waiting and delayed calls that depend on it, through one replaceable
 * object. Callers get it from the_clock, which hands out the object last given to set_clock or
 * else a built-in one that uses Qt's timers. Whole-second time and pauses are built on the virtual
 * calls, so a replacement governs them too.
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cmath>

namespace zento {
namespace {

std::chrono::milliseconds timer_interval(Clock::Duration length)
{
    // Rounding up keeps a wait from ending early: 1200 microseconds become 2 ms. A negative length
    // becomes 0.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(length), 0ms);
}

class SystemClock : public Clock {
public:
    DayNumber precise_now() const override
    {
        const QDateTime moment = QDateTime::currentDateTime();
        return day_number(moment.date(), moment.time());
    }

    Duration elapsed() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    bool wait_until(const std::function<bool()>& done, Duration timeout) override
    {
        QTimer limit;
        limit.setSingleShot(true);
        limit.setTimerType(Qt::PreciseTimer);
        limit.start(timer_interval(timeout));
        while (limit.isActive()) {
            if (done())
                return true;
            // The limit timer's expiry is an event as well, so this sleep ends when the time runs
            // out.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }

        // A slow event, such as a repaint, may have used up the time while the answer lay ready.
        QCoreApplication::processEvents();
        return done();
    }

    void after(Duration delay, QObject* context, std::function<void()> action) override
    {
        QTimer::singleShot(timer_interval(delay), Qt::PreciseTimer, context, std::move(action));
    }
};

Clock* replacement = nullptr;

} // namespace

DayNumber Clock::now() const
{
    constexpr double half_a_millisecond = 0.0005;
    // Keeps a moment that floating point holds as 11.9999999 s from being floored to 11.
    const DayNumber moment = add_seconds(precise_now(), half_a_millisecond);
    const DayNumber day = std::floor(moment);
    return add_seconds(day, std::floor((moment - day) * seconds_per_day));
}

void Clock::pause(Duration length)
{
    wait_until([] { return false; }, length);
}

Clock& the_clock()
{
    static SystemClock system;
    return replacement ? *replacement : system;
}

void set_clock(Clock* clock)
{
    // The clock is not owned, so it must outlive its use here.
    replacement = clock;
}

} // namespace zento
