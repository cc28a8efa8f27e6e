#pragma once

namespace zento {

/// Hands the tag issue window what it does with the older serial tags. Called by the program's start-up.
void install_older_tag_commands();

} // namespace zento
