#pragma once

#include "app/issuing/family.h"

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

} // namespace zento
