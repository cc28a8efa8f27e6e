#pragma once

namespace zento {

/// Rewrites the graph title and the comments of the logger on show in the file at `opened_file_path`.
/// False when nothing was stored; the caller tells the user.
[[nodiscard]] bool Save_Comments_Only();

/// The same for its horizontal lines.
[[nodiscard]] bool Save_Horizontal_Lines_Only();

} // namespace zento
