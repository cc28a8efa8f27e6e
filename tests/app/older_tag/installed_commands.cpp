#include "app/older_tag/windows/older_tag_commands.h"

namespace {

// As the program's start-up does, before any test runs.
const bool installed = (zento::install_older_tag_commands(), true);

} // namespace
