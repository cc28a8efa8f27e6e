#pragma once

namespace zento {

class Prompter;

/// Asks the user through real dialogs.
Prompter& dialog_prompter();

} // namespace zento
