#pragma once

#include "app/store/tag_file_formats.h"

namespace zento {

/// Appends the logger of a stored download, with its readings, comments and lines, to `Device_Collection`.
/// False when it is refused, by the user or for holding too little; a record that cannot be read raises a `Failure`.
bool Open_Selected_dB(const RecognisedFile& file, const Record& record);

} // namespace zento
