#pragma once

#include "app/issuing/model_rules.h"

namespace zento {

/// What the Mk3 tags allow for a mission, of what their issue window shares with the other tags': the rates and the
/// delayed start.
class Mk3Rules final : public ModelRules {
public:
    bool owns(int logger_type) const override;
    const Family& model(int logger_type) const override;
    std::vector<Choice> sample_rates(int logger_type, const RateConditions& conditions) const override;
};

/// A Mk3 tag's clock counts the seconds since it last started, so a low count says that it has restarted: an internal
/// fault. The read and the issue draw the line apart. The read warns of a clock that has run for less than three
/// minutes and still keeps the download, whose readings were taken before; the issue refuses a tag whose clock has run
/// for less than five minutes (299 seconds or less), so that no mission is started on a clock that may have just
/// restarted.
constexpr int read_warns_below_clock_seconds = 180;
constexpr int issue_refuses_below_clock_seconds = 300;

/// How many months a Mk3 tag's battery serves from its first use.
int battery_months(int logger_type);

} // namespace zento
