#pragma once

#include "platform/dates.h"

#include <QString>

#include <vector>

/// The rates that a VT9000 offers, and when a mission at such rates begins and ends.
namespace zento {

/// The sample rate of a logger that is put to nap.
inline constexpr int logging_disabled = 0;

struct RateChoice {
    QString label;
    int seconds = 0;
};

std::vector<RateChoice> sample_rate_choices(int firmware_revision);
/// Such as "7 Secs" or "1.5 Hours", also for a rate that no list offers.
QString rate_label(int seconds);
/// Choice i stores a reading every i + 1 samples.
std::vector<RateChoice> store_rate_choices(int sample_seconds);
std::vector<RateChoice> scan_rate_choices();

struct MissionTiming {
    enum class Start { AtOnce, Delayed, Triggered, Unknown };

    int sample_seconds = logging_disabled;
    int samples_per_reading = 1;
    int readings = 0;
    bool wraps = false;
    Start start = Start::AtOnce;
    DayNumber delayed_start = 0;
};

/// When the first reading is stored, and the one that fills the memory.
QString start_summary(const MissionTiming& timing, DayNumber now);
QString end_summary(const MissionTiming& timing, DayNumber now);

/// The date and the time with so many blanks between them.
QString spaced_date_text(DayNumber moment, int blanks);

} // namespace zento
