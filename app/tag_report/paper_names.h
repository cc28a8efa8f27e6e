#pragma once

#include <QString>

namespace zento {

/// The name of a printer driver's paper code; empty for one that is not known.
QString paper_name(int code);

} // namespace zento
