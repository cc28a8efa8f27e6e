#include "app/shell/families/families.h"

namespace {

// As the program's start-up does, before any test runs.
const bool installed = (zento::install_family_commands(), true);

} // namespace
