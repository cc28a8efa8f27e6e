/*
 * Builds the lists of sample, store and scan rates, and words the start and end of a mission that
 * runs at the chosen rates. Each choice pairs a label with its exact seconds; the labels are
 * rounded, so calculations must use the seconds. Both summaries rest on the same moment of the
 * first reading, and the end is counted from there.
 */
#include "app/vt9000/mission_timing.h"

#include "app/core/common_texts.h"
#include "app/core/local_dates.h"
#include "app/vt9000/config_texts.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "platform/numbers.h"

#include <limits>

namespace zento {
namespace {

using Start = MissionTiming::Start;

constexpr int hours_per_day = 24;
constexpr int most_samples_per_reading = 254;
constexpr int scan_rate_step = 2;
constexpr int slowest_scan_rate = 254;
constexpr int blanks_in_start = 3;
constexpr int blanks_in_end = 4;

QString label(double number, const char* unit)
{
    return double_text(round_half_even(number, 2)) + ' ' + language_text("TIME", unit);
}

/// In the largest unit up to hours.
RateChoice rate(int seconds)
{
    struct Unit {
        int seconds;
        const char* one;
        const char* several;
    };
    // 60 seconds become 1 Min, 90 seconds 1.5 Mins and 5400 seconds 1.5 Hours. The singular is
    // used only for exactly one unit.
    const Unit unit = seconds < seconds_per_minute ? Unit{1, "Sec", "Secs"}
                      : seconds < seconds_per_hour ? Unit{seconds_per_minute, "Min", "Mins"}
                                                   : Unit{seconds_per_hour, "Hour", "Hours"};
    const char* word = seconds == unit.seconds ? unit.one : unit.several;
    return {label(static_cast<double>(seconds) / unit.seconds, word), seconds};
}

RateChoice disabled_choice()
{
    return {resource_text(common_text::disabled), logging_disabled};
}

DayNumber first_reading(const MissionTiming& timing, DayNumber now)
{
    const DayNumber started = timing.start == Start::Delayed ? timing.delayed_start : now;
    // A reading is complete with its last sample, one second being added to the start. With
    // 10-second samples and 6 samples per reading that is 10 * 5 + 1 = 51 seconds after the start.
    return add_seconds(started, timing.sample_seconds * (timing.samples_per_reading - 1) + 1);
}

QString duration_text(qint64 seconds)
{
    // Lengths beyond the 32-bit range of seconds, about 68 years, are worded from rounded minutes
    // instead.
    if (seconds <= std::numeric_limits<std::int32_t>::max())
        return Format_Seconds_Interval_Text(seconds);
    return Format_Minutes_Interval_Text(round_to_int(static_cast<double>(seconds) / seconds_per_minute));
}

} // namespace

QString rate_label(int seconds)
{
    return rate(seconds).label;
}

std::vector<RateChoice> sample_rate_choices(int firmware_revision)
{
    std::vector<RateChoice> choices;
    for (const int seconds : {1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50})
        choices.push_back(rate(seconds));
    for (const int minutes : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 30, 40, 50})
        choices.push_back(rate(minutes * seconds_per_minute));
    for (int hours = 1; hours <= hours_per_day; ++hours)
        choices.push_back(rate(hours * seconds_per_hour));
    if (firmware_revision >= vt9000::first_mk2_revision)
        choices.push_back(disabled_choice());
    return choices;
}

std::vector<RateChoice> store_rate_choices(int sample_seconds)
{
    // Besides giving the only sensible choice, this return keeps the zero rate out of the division
    // below.
    if (sample_seconds == logging_disabled)
        return {disabled_choice()};

    std::vector<RateChoice> choices{{config_text("SpotReadings"), sample_seconds}};
    // No reading spans more than a day or 254 samples. Sampling every second stops at 254 samples,
    // every hour at 24, and once a day leaves spot readings alone.
    const int most_samples = std::min(most_samples_per_reading, seconds_per_day / sample_seconds);
    for (int samples = 2; samples <= most_samples; ++samples) {
        const int seconds = samples * sample_seconds;
        // The general wording would call a full day 24 Hours.
        choices.push_back(seconds == seconds_per_day ? RateChoice{label(1, "Day"), seconds} : rate(seconds));
    }
    return choices;
}

std::vector<RateChoice> scan_rate_choices()
{
    std::vector<RateChoice> choices;
    // Labelled in seconds throughout, so 120 appears as 120 Secs and not as 2 Mins.
    for (int seconds = scan_rate_step; seconds <= slowest_scan_rate; seconds += scan_rate_step)
        choices.push_back({label(seconds, "Secs"), seconds});
    return choices;
}

QString start_summary(const MissionTiming& timing, DayNumber now)
{
    if (timing.sample_seconds == logging_disabled)
        return resource_text(common_text::disabled);
    if (timing.start == Start::Unknown)
        return config_text("UPDATING") + ".....";
    if (timing.start == Start::Triggered)
        return config_text("TRIGGER_START");
    return spaced_date_text(first_reading(timing, now), blanks_in_start);
}

QString end_summary(const MissionTiming& timing, DayNumber now)
{
    if (timing.sample_seconds == logging_disabled)
        return resource_text(common_text::disabled);
    // Tested before the start, because a log that wraps has no end whatever starts it.
    if (timing.wraps)
        return config_text("WRAP_WHEN_FULL");
    if (timing.start == Start::Unknown)
        return start_summary(timing, now);

    // The first reading is already counted in first_reading(), hence one interval less: 100
    // readings of 10 samples at 60 seconds span 59400 seconds. The product is 64 bits wide because
    // 30000 daily readings already exceed the range of int.
    const qint64 length = qint64{timing.sample_seconds} * timing.samples_per_reading * (timing.readings - 1);
    // A trigger has no known moment, so the end is given as the trigger text plus a duration.
    if (timing.start == Start::Triggered)
        return start_summary(timing, now) + " + " + duration_text(length);
    return spaced_date_text(add_seconds(first_reading(timing, now), static_cast<double>(length)), blanks_in_end);
}

QString spaced_date_text(DayNumber moment, int blanks)
{
    return Format_Local_Date(moment, false) + QString(blanks, ' ') + format_local_time(moment);
}

} // namespace zento
