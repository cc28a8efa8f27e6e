// zento-sim [SET]: serves a set of simulated loggers to a Zento with the same $ZENTO_HOME, until it is ended.

#include "platform/failure.h"
#include "sim/mk3_demo.h"
#include "sim/onewire/demo.h"
#include "sim/vt9000/demo_loggers.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <iostream>
#include <map>
#include <sys/signalfd.h>

namespace {

/// Creates the devices as children of `owner`, and enters them in ports.ini.
using StartFunction = void (*)(QObject& owner);

/// Each set has Zento's matching settings in sim/demo/<name>.ini.
const std::map<QString, StartFunction> logger_sets = {
    {"vt9000", zento::sim::start_vt9000_loggers},
    {"onewire", zento::sim::start_onewire_demo},
    {"humidity", zento::sim::start_humidity_demo},
    {"mk3", zento::sim::start_mk3_demo},
};

/// Ends through the event loop, so that the devices remove their ports.
void quit_on_signals(QCoreApplication& application)
{
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    const auto* notifier = new QSocketNotifier(signalfd(-1, &ending, SFD_CLOEXEC), QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const auto set = logger_sets.find(application.arguments().value(1, "vt9000"));
    if (set == logger_sets.end() || qEnvironmentVariableIsEmpty("ZENTO_HOME")) {
        std::cerr << "usage: ZENTO_HOME=FOLDER zento-sim [SET]\nsets:";
        for (const auto& [name, start] : logger_sets)
            std::cerr << ' ' << name.toStdString();
        std::cerr << '\n';
        return 2;
    }

    try {
        quit_on_signals(application);
        QObject devices;
        set->second(devices);
        std::cout << "ready" << std::endl;
        return application.exec();
    } catch (const zento::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
