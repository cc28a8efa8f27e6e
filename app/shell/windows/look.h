#pragma once

namespace zento {

/// Gives every window the program's style, colours and icon, whatever the desktop's theme.
void apply_program_look();

/// Puts Qt's own texts (standard buttons, file and print dialogs) in the language in force.
void translate_toolkit_texts();

} // namespace zento
