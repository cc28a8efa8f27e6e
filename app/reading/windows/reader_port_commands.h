#pragma once

namespace zento {

/// Opens the configured port afresh, unless the reader is a 1-Wire adapter. A failure is shown and logged, and
/// disables the commands that need the port.
void Open_Reader_Port();

} // namespace zento
