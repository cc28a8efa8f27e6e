#pragma once

#include <QString>

namespace zento {

class frmUSB_MAP;

/// Downloads the logger, in two attempts if need be, and shows its graph in the explorer's place.
void download_logger(frmUSB_MAP& explorer, const QString& serial);

/// Shows the user manifest that is stored in the logger.
void show_manifest_text(const QString& serial);

} // namespace zento
