#pragma once

namespace zento {

/// Prints the manifest label of the legacy tag on show, and says when that was cancelled or failed.
void Print_Manifest_Label();

} // namespace zento
