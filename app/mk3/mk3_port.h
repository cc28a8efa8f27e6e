#pragma once

#include "app/core/command_status.h"
#include "app/core/device_busy.h"
#include "app/reading/reader_port.h"

#include <QString>

#include <chrono>

namespace zento {

namespace mk3 {
class VT45xMk3Tag;
}

/// The VT45x Mk3 control of the device service, which takes the reader's port over while it talks to a tag.
mk3::VT45xMk3Tag& mk3_control();

/// Hands the reader's port over to the control, lets it settle and switches the reader on. Raises a Failure when the
/// port cannot be opened.
void open_mk3_port(std::chrono::milliseconds settling_time);
void close_mk3_port();

/// Spans work with a Mk3 tag. However that ends, the control's port is closed and MSComm1 is open again afterwards.
class Mk3Session {
public:
    Q_DISABLE_COPY_MOVE(Mk3Session)
    Mk3Session() = default;
    ~Mk3Session();

private:
    DeviceBusy busy_;
};

/// Whether a Mk3 tag is on the reader. If so the control's port is left open, and the reader on; if not, the status
/// says why.
TAG_COMMAND_STATUS Open_Mk3_Port_And_Identify();

/// The program's wording of a result code of the control, which a failed identification, read or issue tells the user
/// (an issue that failed without words of its own tells the control's text instead); none for ALL_OK, which a failure
/// without a code of the control's also carries. The control's own account of a failure goes to the log beside it.
QString Mk3_Error_Text(int code);

} // namespace zento
