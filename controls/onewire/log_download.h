#pragma once

#include "controls/onewire/chip.h"

namespace zento::onewire {

using DownloadProgress = std::function<void(int pages_read, int page_count)>;

/// The whole log, or a BusFault. `status` becomes the status that the readings belong to.
ButtonLog download_log(Chip& chip, ButtonMemory& memory, const BUTTON_CAL& calibration, ButtonStatus& status,
                       const DownloadProgress& progress);

} // namespace zento::onewire
