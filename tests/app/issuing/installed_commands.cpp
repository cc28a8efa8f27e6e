#include "app/onewire/windows/onewire_commands.h"

namespace {

// As the program's start-up does, before any test runs: the issue window reaches the 1-Wire loggers through them.
const bool installed = (zento::install_onewire_commands(), true);

} // namespace
