/*
 * Answers the shared issue window's questions about the two Mk3 models from a small constant table
 * and a list of rates chosen by type. It keeps no state, so the calls may come in any order.
 */
#include "app/mk3/mk3_rules.h"

#include "app/core/logger_types.h"
#include "controls/mk3_tag/records.h"

#include <array>

namespace zento {
namespace {

constexpr std::array<int, 2> manifest_widths{mk3::manifest_line_length, mk3::manifest_line_length};

// clang-format off
constexpr Family models[] = {
    {.type = TYPE_VT450_MK3, .manifest_widths = manifest_widths, .log_size = mk3::vt450_log_size,
     .delayed_start = true},
    {.type = TYPE_VT451_MK3, .manifest_widths = manifest_widths, .log_size = mk3::largest_log_size,
     .custom_log_size = true, .delayed_start = true},
};
// clang-format on

} // namespace

int battery_months(int logger_type)
{
    constexpr int vt450_battery_months = 47;
    constexpr int vt451_battery_months = 41;
    return logger_type == TYPE_VT450_MK3 ? vt450_battery_months : vt451_battery_months;
}

bool Mk3Rules::owns(int logger_type) const
{
    return is_mk3_type(logger_type);
}

// The result refers to the constant table and stays valid. The indexes follow the order of its
// rows, so reordering them would swap the models. Any type other than the VT451 gets the VT450
// row.
const Family& Mk3Rules::model(int logger_type) const
{
    return logger_type == TYPE_VT451_MK3 ? models[1] : models[0];
}

// The VT451 gets 30 seconds, 1 to 59 minutes and 1 to 23 hours. Stopping at 59 minutes keeps one
// hour from being listed twice. Other types get whole minutes only, and the disabled rate comes
// last for both.
std::vector<Choice> Mk3Rules::sample_rates(int type, const RateConditions& /*conditions*/) const
{
    std::vector<Choice> rates;
    if (type == TYPE_VT451_MK3) {
        add_rates(rates, rate_seconds, 30, 30);
        add_rates(rates, rate_minutes, 1, 59);
        add_rates(rates, rate_hours, 1, 23);
    } else {
        add_rates(rates, rate_minutes, 1, most_in_a_byte);
    }
    rates.push_back(disabled_rate());
    return rates;
}

} // namespace zento
