#pragma once

#include "app/issuing/model_rules.h"

namespace zento {

/// A VT451 from before the Mk3.
bool is_older_vt451(int type);
/// A tag that takes a thermistor table.
bool is_thermistor_type(int type);

/// What the older serial tags allow for a mission. They answer for a type that no family owns, which is taken for a
/// VT450.
class OlderTagRules final : public ModelRules {
public:
    bool owns(int logger_type) const override;
    const Family& model(int logger_type) const override;
    std::vector<Choice> sample_rates(int logger_type, const RateConditions& conditions) const override;
    bool offers_extended_rates(int logger_type, const RateConditions& conditions) const override;
    Range alarm_range(int logger_type, const QString& thermistor_name, bool fahrenheit) const override;
    bool tells_buzzer(int logger_type) const override;
    FirstPasscodeWords first_passcode_words(int logger_type) const override;
    const ElectricalInput* electrical_input(int logger_type) const override;
    std::vector<Choice> unit_types(int logger_type, const QString& model) const override;
    std::vector<Choice> sensor_types(int logger_type, int unit_type) const override;
};

} // namespace zento
