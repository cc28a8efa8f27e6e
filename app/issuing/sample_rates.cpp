#include "app/issuing/sample_rates.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace zento {
namespace {

struct Unit {
    int seconds;
    int singular_text;
    int plural_text;
};

constexpr Unit second{1, 373, 373};
constexpr Unit minute{60, 354, 223};
constexpr Unit hour{3600, 369, 370};
constexpr Unit day{86400, 371, 372};

constexpr int most_in_a_byte = 255;

void add(std::vector<Choice>& rates, const Unit& unit, int first, int last, int step = 1)
{
    for (int count = first; count <= last; count += step) {
        const QString unit_text = resource_text(count == 1 ? unit.singular_text : unit.plural_text);
        rates.push_back({QString::number(count) + unit_text, count * unit.seconds});
    }
}

void add_fast_onewire_rates(std::vector<Choice>& rates, int type, const RateConditions& conditions)
{
    if (!Offer_Extended_Sample_Rates(type, conditions))
        return;
    if (!conditions.limit_fast_rates)
        add(rates, second, type == TYPE_VT62T || type == TYPE_VT64TH ? 2 : 1, 2);
    add(rates, second, conditions.limit_fast_rates ? 30 : 5, 55, 5);
}

void add_fast_tag_rates(std::vector<Choice>& rates, int type, const RateConditions& conditions)
{
    if (is_infrared_type(type) && !is_thermistor_type(type))
        add(rates, second, 2, 58, 4);
    else if (is_thermistor_type(type) && Offer_Extended_Sample_Rates(type, conditions))
        add(rates, second, 10, 58, 4);
    else
        add(rates, second, 30, 30);
}

} // namespace

bool Offer_Extended_Sample_Rates(int type, const RateConditions& conditions)
{
    if (is_onewire_type(type))
        return is_later_onewire_type(type) && !conditions.wrap_when_full;
    if (is_inductive_type(type))
        return false;
    if (type >= TYPE_VT430_V1 && type <= TYPE_VT411I)
        return true;

    const QString version = conditions.software_version.trimmed().toUpper();
    if (version.startsWith("RM8800"))
        return version.back().digitValue() >= 4;
    return version.startsWith("RM8811") || version.startsWith("RM8814");
}

std::vector<Choice> sample_rates(int type, const RateConditions& conditions)
{
    const bool older_vt451 = is_older_vt451(type);
    std::vector<Choice> rates;
    if (is_later_onewire_type(type) || is_infrared_type(type) || older_vt451 || type == TYPE_VT451_MK3) {
        (is_onewire_type(type) ? add_fast_onewire_rates : add_fast_tag_rates)(rates, type, conditions);
        add(rates, minute, 1, 59);
        add(rates, hour, 1, older_vt451 || type == TYPE_VT451_MK3 ? 23 : 24);
        if (older_vt451)
            add(rates, day, 1, 7);
    } else {
        add(rates, minute, 1, most_in_a_byte);
    }

    if (is_thermistor_type(type) || is_process_type(type) || is_mk3_type(type))
        rates.push_back({resource_text(issue_text::disabled), sampling_disabled});
    return rates;
}

QStringList alarm_delay_texts(int sample_seconds)
{
    const int interval = sample_seconds == sampling_disabled ? day.seconds : sample_seconds;
    const int count = std::clamp((day.seconds - 1) / interval, 1, most_in_a_byte);

    QStringList texts{resource_text(issue_text::not_set).toUpper()};
    for (int samples = 1; samples <= count; ++samples)
        texts << Format_Day_Span_Text(static_cast<double>(samples) * interval / day.seconds).trimmed();
    return texts;
}

QString log_duration_text(int type, int sample_seconds, int log_size)
{
    struct Step {
        double seconds;
        double shown_below;
        int onewire_decimals;
        int text;
    };
    constexpr Step steps[] = {{3600, 48, 2, 1278},
                              {86400, 60, 2, 1277},
                              {604800, 102, 1, 1276},
                              {31536000, std::numeric_limits<double>::infinity(), 1, 1275}};
    constexpr double most_minutes = 120;
    constexpr int minutes_text = 1279;
    constexpr double most_tag_years = 10;

    const double seconds = static_cast<double>(sample_seconds) * log_size;
    if (seconds / minute.seconds <= most_minutes)
        return single_text(static_cast<float>(seconds / minute.seconds)) + resource_text(minutes_text);

    const Step* step = std::ranges::find_if(steps, [&](const Step& s) { return seconds / s.seconds < s.shown_below; });
    double count = seconds / step->seconds;
    if (is_onewire_type(type))
        return fixed_text(count, step->onewire_decimals) + resource_text(step->text);
    if (step == std::end(steps) - 1)
        count = std::min(count, most_tag_years);
    return double_text(round_half_even(count, 1)) + resource_text(step->text);
}

} // namespace zento
