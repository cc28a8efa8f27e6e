#pragma once

namespace zento {

/// Gives the read and issue commands what they do with a Mk3 tag on the reader.
void install_mk3_tag_commands();

} // namespace zento
