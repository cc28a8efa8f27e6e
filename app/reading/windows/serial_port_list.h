#pragma once

class QComboBox;

namespace zento {

/// Replaces the entries by "Not Set" and this computer's serial ports. An entry's data is its COM number, 0 for none.
void Fill_Serial_Port_List(QComboBox& list);

} // namespace zento
