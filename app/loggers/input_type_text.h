#pragma once

#include <QString>

namespace zento {

/// A text of the channel tree, whose section of the language file also names the inputs.
QString tree_text(const QString& key);

/// An input type and its linearisation in words, such as "Thermocouple, Type K"; empty for an unknown type.
QString Get_Input_Type_Text(int input_type, int lin);

} // namespace zento
