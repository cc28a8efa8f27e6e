#pragma once

#include <QString>

#include <functional>

namespace zento::bench {

/// A group of figures, registered by defining a constant of this type. Each suite runs in a process of its own, with
/// an empty $ZENTO_HOME and the system's clock.
struct Suite {
    Suite(const char* name, void (*measure)());
};

/// Prints "name ratio limit"; a ratio over its limit fails the run.
void report(const QString& name, double ratio, double limit);

/// The shortest of several runs, in seconds: other work on the machine can only make a run longer.
double best_seconds(int runs, const std::function<void()>& work);

/// The most memory that this process has held so far.
double peak_megabytes();

} // namespace zento::bench
