#include "app/loggers/logger_family.h"
#include "app/onewire/onewire_family.h"
#include "app/onewire/windows/onewire_commands.h"

namespace {

// As the program's start-up does, before any test runs: the issue window reaches the 1-Wire loggers through them.
const bool installed = [] {
    static const zento::OneWireFamily onewire;
    static const zento::LoggerFamilies families({&onewire});
    zento::install_logger_families(families);
    zento::install_onewire_commands();
    return true;
}();

} // namespace
