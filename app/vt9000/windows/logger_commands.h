#pragma once

#include <QString>

namespace zento {

class frmUSB_MAP;

/// Downloads the logger, in two attempts if need be, and shows its graph in the explorer's place.
void download_logger(frmUSB_MAP& explorer, const QString& serial);

/// Reads the logger's settings into the configuration window, behind the software password if that guards it.
void configure_logger(frmUSB_MAP& explorer, const QString& serial);

/// Shows the user manifest that is stored in the logger.
void show_manifest_text(const QString& serial);

} // namespace zento
