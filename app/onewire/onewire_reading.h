#pragma once

#include "app/core/command_status.h"
#include "app/loggers/logger_family.h"
#include "app/onewire/onewire_logger.h"

namespace zento {

enum class ButtonReadMode { Settings, Download };

/// What the logger told besides its download, which the read window's side tells from.
struct ButtonRead : ReadDetails {
    ButtonRead(ButtonSnapshot button, int failed_dew_points, QStringList alarms_only_flagged)
        : button(std::move(button)), failed_dew_points(failed_dew_points),
          alarms_only_flagged(std::move(alarms_only_flagged))
    {
    }
    /// A 1-Wire logger's readings are temperatures, as the report paths read them from the older tags' view.
    void keep_on_show(ShownDownload& shown) const override;
    ButtonSnapshot button;
    /// Readings whose dew point could not be worked out, each of which the user is told of.
    int failed_dew_points = 0;
    /// The channels whose alarm only the logger's flag reports, which the user is told of as that.
    QStringList alarms_only_flagged;
};

/// Reads the 1-Wire logger on the adapter, with `watch` following it, into a download with its `ButtonRead` as the
/// details, and notes the read in the return history. No box opens: a failure gives nothing, with the status that
/// says why in the user's words and keeps the driver's reason.
CommandResult<FamilyDownload> read_1wire_logger(ButtonReadMode mode, const ReadWatch& watch);

} // namespace zento
