#pragma once

#include "app/core/windows/form.h"
#include "platform/dates.h"

#include <optional>

namespace zento {

struct Logger;

/// The mission of a logger that has no graph to show yet.
struct PendingMission {
    QString reason;
    DayNumber issued = 0; ///< 0 when the logger does not know.
    int sample_seconds = 0;
    std::optional<DayNumber> delayed_start;
    std::optional<int> tag_number;
    std::optional<DayNumber> next_reading;
    /// The length of the manifest's first line, which the family's memory fixes; the rest is the second line.
    int manifest_line_length = 0;
};

/// Says why a read has brought no graph, and how the logger is set up.
class frmTag_Info : public ChildForm {
    Q_OBJECT

public:
    frmTag_Info(const Logger& logger, const PendingMission& mission);
};

} // namespace zento
