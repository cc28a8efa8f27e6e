/*
 * Binds three names to members of what `shown_download()` returns, so both ways reach the same
 * data.
 */
#include "app/loggers/device_collection.h"

namespace zento {

std::vector<std::unique_ptr<Logger>>& Device_Collection = shown_download().loggers;
std::vector<DEVICE_READINGS>& Device_Readings = shown_download().readings;
bool& Graph_Load_Failed = shown_download().load_failed;

} // namespace zento
