/*
 * Builds the lists of sample rates and alarm delays that the user picks from, and words how long a
 * log lasts. Which rates a logger takes is left to its family's rules, which can put their lists
 * together with add_rates and disabled_rate. Values are in seconds throughout, and a rate of 0
 * means that sampling is disabled.
 */
#include "app/issuing/sample_rates.h"

#include "app/core/common_texts.h"
#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission.h"
#include "app/issuing/model_rules.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace zento {

// Minutes from 5 to 15 in steps of 5 give entries worth 300, 600 and 900 seconds. `last` is
// included only when a step lands on it, and `step` must be above 0 for the loop to end.
void add_rates(std::vector<Choice>& rates, const RateUnit& unit, int first, int last, int step)
{
    for (int count = first; count <= last; count += step) {
        const QString unit_text = resource_text(count == 1 ? unit.singular_text : unit.plural_text);
        rates.push_back({QString::number(count) + unit_text, count * unit.seconds});
    }
}

Choice disabled_rate()
{
    return {resource_text(issue_text::disabled), sampling_disabled};
}

bool Offer_Extended_Sample_Rates(int type, const RateConditions& conditions)
{
    return model_rules(type).offers_extended_rates(type, conditions);
}

std::vector<Choice> sample_rates(int type, const RateConditions& conditions)
{
    return model_rules(type).sample_rates(type, conditions);
}

QStringList alarm_delay_texts(int sample_seconds)
{
    // The disabled rate is 0 and cannot be a divisor, so a day stands in, which leaves a single
    // delay in the list.
    const int interval = sample_seconds == sampling_disabled ? rate_days.seconds : sample_seconds;
    // Delays stay below a day and within a byte: hourly samples give 23 of them, while samples
    // every 300 seconds would give 287 and are held to 255.
    const int count = std::clamp((rate_days.seconds - 1) / interval, 1, most_in_a_byte);

    // This entry takes index 0, so that an entry's index equals its delay in samples.
    QStringList texts{resource_text(common_text::not_set).toUpper()};
    for (int samples = 1; samples <= count; ++samples)
        texts << Format_Day_Span_Text(static_cast<double>(samples) * interval / rate_days.seconds).trimmed();
    return texts;
}

QString log_duration_text(int type, int sample_seconds, int log_size)
{
    struct Step {
        double seconds;
        // Counted in the step's own unit, so 48 in the first row means 48 hours.
        double shown_below;
        int fixed_decimals;
        int text;
    };
    // Ordered from short to long, because the first step that fits is taken. The infinity in the
    // last row makes sure that one is found.
    constexpr Step steps[] = {{3600, 48, 2, issue_text::duration_hours},
                              {86400, 60, 2, issue_text::duration_days},
                              {604800, 102, 1, issue_text::duration_weeks},
                              {31536000, std::numeric_limits<double>::infinity(), 1, issue_text::duration_years}};
    constexpr double most_minutes = 120;
    constexpr double most_tag_years = 10;

    const double seconds = static_cast<double>(sample_seconds) * log_size;
    if (seconds / rate_minutes.seconds <= most_minutes)
        return single_text(static_cast<float>(seconds / rate_minutes.seconds)) +
               resource_text(issue_text::duration_minutes);

    // 8000 samples a minute apart are 133 hours, too many for the first step, but 5.56 days, which
    // fits the second: "5.56" with fixed decimals, otherwise 5.6.
    const Step* step = std::ranges::find_if(steps, [&](const Step& s) { return seconds / s.seconds < s.shown_below; });
    double count = seconds / step->seconds;
    if (model_rules(type).fixed_duration_decimals())
        return fixed_text(count, step->fixed_decimals) + resource_text(step->text);
    // Only years are capped, and only for families without fixed decimals, which have returned
    // above.
    if (step == std::end(steps) - 1)
        count = std::min(count, most_tag_years);
    return double_text(round_half_even(count, 1)) + resource_text(step->text);
}

} // namespace zento
