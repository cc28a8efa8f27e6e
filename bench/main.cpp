// zento-bench [PREFIX]: measures the suites whose names begin with PREFIX, and fails when a figure is over its limit.

#include "app/core/device_service.h"
#include "bench/bench.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <limits>
#include <map>
#include <sys/resource.h>

namespace zento::bench {
namespace {

bool over_a_limit = false;

// The map lives inside the function because suites register from constants in other source files,
// whose order of construction is not fixed; it is built at the first call.
std::map<QString, void (*)()>& suites()
{
    static std::map<QString, void (*)()> all;
    return all;
}

bool measure_here(const QString& name)
{
    const test::Sandbox sandbox;
    try {
        // An unknown name makes at() throw, which ends as a failed suite like any other exception.
        suites().at(name)();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), failure.what());
        return false;
    }
    return !over_a_limit && !testing::UnitTest::GetInstance()->Failed();
}

bool measure_each_apart(const QString& prefix)
{
    int measured = 0;
    int passed = 0;
    for (const auto& [name, measure] : suites()) {
        if (name.startsWith(prefix)) {
            ++measured;
            // Starts this program again for one suite and waits for it. A child that crashes or
            // can't be started gives a nonzero code and so counts as not passed.
            passed += QProcess::execute(QCoreApplication::applicationFilePath(), {"--suite", name}) == 0;
        }
    }
    // A prefix that matches no suite is a failure, so a mistyped name can't pass.
    return measured > 0 && passed == measured;
}

} // namespace

Suite::Suite(const char* name, void (*measure)())
{
    suites().emplace(name, measure);
}

void report(const QString& name, double ratio, double limit)
{
    std::puts(qPrintable(QString("%1 %2 %3").arg(name).arg(ratio, 0, 'f', 3).arg(limit)));
    // Written as a negation so that a ratio that is not a number, as from 0 / 0, fails too.
    over_a_limit = over_a_limit || !(ratio <= limit);
}

double best_seconds(int runs, const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return double(usage.ru_maxrss) / 1024;
}

} // namespace zento::bench

int main(int argc, char* argv[])
{
    using namespace zento;
    // Must precede the application object, which picks its display platform when constructed.
    test::run_without_display();
    const QApplication application(argc, argv);
    // The main window of the chart figures shows what the drivers tell of the reader.
    const DeviceService devices;
    // A missing argument reads as an empty string; as a prefix it matches every suite.
    const QStringList arguments = application.arguments();
    const bool passed = arguments.value(1) == "--suite" ? bench::measure_here(arguments.value(2))
                                                        : bench::measure_each_apart(arguments.value(1));
    return passed ? 0 : 1;
}
