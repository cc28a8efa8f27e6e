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

/// How many months a Mk3 tag's battery serves from its first use.
int battery_months(int logger_type);

} // namespace zento
