#pragma once

#include "platform/clock.h"

#include <QPointer>

#include <map>

namespace zento::test {

/// The clock in force while it lives. Its time passes only inside waits, a millisecond for each round of the event
/// loop, so time-outs cost next to nothing and do not depend on how busy the machine is.
class VirtualClock : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;
    Q_DISABLE_COPY_MOVE(VirtualClock)

    DayNumber precise_now() const override;
    Duration elapsed() const override { return elapsed_; }
    bool wait_until(const std::function<bool()>& done, Duration timeout) override;
    void after(Duration delay, QObject* context, std::function<void()> action) override;

    /// It starts at 10:00 on 15 June 2026.
    void set_now(DayNumber moment);

    /// Jumps ahead by any length, running what falls due.
    void advance(Duration length);

private:
    struct Timer {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    DayNumber start_;
    Duration elapsed_{};
    std::multimap<Duration, Timer> timers_;
};

} // namespace zento::test
