#pragma once

#include "platform/dates.h"

#include <chrono>
#include <functional>

class QObject;

namespace zento {

using namespace std::chrono_literals;

/// The source of the time, and of every wait and time-out. Waits keep the event loop running.
class Clock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;

    /// The local date and time, to the millisecond.
    virtual DayNumber precise_now() const = 0;

    /// Time since some fixed moment. It never jumps.
    virtual Duration elapsed() const = 0;

    /// Runs the event loop until `done` holds, which is tested after each event; false when the time runs out first.
    virtual bool wait_until(const std::function<bool()>& done, Duration timeout) = 0;

    /// Calls `action` once from the event loop, unless `context` has been destroyed by then.
    virtual void after(Duration delay, QObject* context, std::function<void()> action) = 0;

    /// The local date and time, in whole seconds.
    DayNumber now() const;

    void pause(Duration length);
};

/// The clock in force: the system's, unless a test has put its own in place.
Clock& the_clock();

/// Null brings the system's clock back.
void set_clock(Clock* clock);

} // namespace zento
