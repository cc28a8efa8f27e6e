#include "app/mk3/windows/mk3_read_command.h"

namespace {

// As the program's start-up does, before any test runs.
const bool installed = (zento::install_mk3_tag_commands(), true);

} // namespace
