#pragma once

namespace zento {

/// Gives the read command, the reader and the tag issue window what they do with a 1-Wire logger on its adapter.
/// Called by the program's start-up.
void install_onewire_commands();

} // namespace zento
