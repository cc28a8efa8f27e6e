#pragma once

#include "app/issuing/model_rules.h"

namespace zento {

/// A 1-Wire logger other than the VT61T: it has two resolutions, rates in seconds and a start on alarm.
bool is_later_onewire_type(int type);

/// What the 1-Wire loggers allow for a mission.
class OneWireRules final : public ModelRules {
public:
    bool owns(int logger_type) const override;
    const Family& model(int logger_type) const override;
    std::vector<Choice> sample_rates(int logger_type, const RateConditions& conditions) const override;
    bool offers_extended_rates(int logger_type, const RateConditions& conditions) const override;
    bool fixed_duration_decimals() const override { return true; }
    DayNumber latest_start_day(int logger_type) const override;
    bool can_wait_until(int logger_type, DayNumber start) const override;
    QString longest_delay_text(int logger_type) const override;
    Range alarm_range(int logger_type, const QString& thermistor_name, bool fahrenheit) const override;
    bool alarm_delays(int /*logger_type*/) const override { return false; }
    bool both_set_points(int /*logger_type*/) const override { return true; }
    bool starts_on_alarm(int logger_type) const override { return is_later_onewire_type(logger_type); }
    bool has_tag_number(int /*logger_type*/) const override { return false; }
    bool measures_humidity(int logger_type) const override;
    QString resolution_text(bool high_resolution) const override;
    std::vector<Choice> sensor_types(int logger_type, int unit_type) const override;
};

} // namespace zento
