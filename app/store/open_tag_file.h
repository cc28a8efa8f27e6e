#pragma once

#include <QString>

namespace zento {

/// Opens one download, counted from 1, of a tag file of any format. A multi-channel logger is appended to
/// `Device_Collection` and `Device_Readings`; a legacy tag fills `Current_Tag_Info` and the raw byte arrays.
/// `opened_file_type` of the settings tells which. On false the caller tells the user.
[[nodiscard]] bool Open_Tag_File(const QString& path, int record_number);

} // namespace zento
