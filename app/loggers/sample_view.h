#pragma once

#include "platform/dates.h"

#include <vector>

namespace zento {

/// Read-only access to the samples on show. Once a chart is loaded it holds their only copy, so the save reads them
/// back through this.
class SampleView {
public:
    virtual ~SampleView() = default;

    /// The time of every sample, whatever the zoom.
    virtual std::vector<DayNumber> sample_times() const = 0;

    /// Every value of one subset (a channel's `SubSet`), whether or not its trace is drawn. Temperatures are in
    /// degrees Celsius, whatever unit is shown.
    virtual std::vector<float> subset_values(int subset) const = 0;
};

} // namespace zento
