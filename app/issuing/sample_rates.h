#pragma once

#include "app/issuing/family.h"
#include "app/output/text_ids.h"

namespace zento {

/// What decides a logger's sample rates besides its type.
struct RateConditions {
    QString software_version = {};
    bool wrap_when_full = false;
    bool limit_fast_rates = true;
};

/// Whether the logger takes its family's fast rates, those below a minute.
bool Offer_Extended_Sample_Rates(int type, const RateConditions& conditions);

/// The rates of any tag or 1-Wire logger, fastest first. The values are seconds; "Disabled" comes last.
std::vector<Choice> sample_rates(int type, const RateConditions& conditions = {});

/// The alarm delays at a sample rate: "NOT SET", then entry n for a delay of n samples.
QStringList alarm_delay_texts(int sample_seconds);

/// How long a log lasts, such as "13.5 Days".
QString log_duration_text(int type, int sample_seconds, int log_size);

/// A unit of the rate lists, and its texts for one and for more.
struct RateUnit {
    int seconds;
    int singular_text;
    int plural_text;
};

inline constexpr RateUnit rate_seconds{1, text_id::seconds, text_id::seconds};
inline constexpr RateUnit rate_minutes{60, text_id::minute, text_id::minutes};
inline constexpr RateUnit rate_hours{3600, text_id::hour, text_id::hours};
inline constexpr RateUnit rate_days{86400, text_id::day, text_id::days};

/// The most that a byte holds, as many minutes as the simplest loggers count.
inline constexpr int most_in_a_byte = 255;

/// Adds the rates from `first` to `last` of `unit`, `step` apart, to a family's list.
void add_rates(std::vector<Choice>& rates, const RateUnit& unit, int first, int last, int step = 1);
/// The entry for a mission that takes no samples, which ends a list where the model offers it.
Choice disabled_rate();

} // namespace zento
