#pragma once

#include "platform/dates.h"

#include <QString>

#include <optional>

/// Readings that a logger holds and its tag file does not, which an issue would erase.
namespace zento {

struct Logger;

/// The time of the latest reading of any download that the logger's tag files hold: its own and those of its name that
/// hold other missions under its key. Nothing when there is no such file or they hold no download. Raises a `Failure`
/// when a file cannot be read and no other holds a download.
std::optional<DayNumber> last_stored_reading(const Logger& logger);

/// The readings that a logger holds, evenly spaced up to the last.
struct HeldReadings {
    int count = 0;
    DayNumber last = 0;
    double interval_days = 0;
    /// A logger that goes on logging after it was read takes a reading each interval, until its log of `capacity`
    /// readings is full, or for ever when it then overwrites its oldest.
    bool logging = false;
    int capacity = 0;
    bool wraps = false;
};

/// What a logger read as `held` holds `now`.
HeldReadings held_at(HeldReadings held, DayNumber now);

/// How many of them are later than `stored_until`, the last reading in the logger's tag file: all of them when the
/// file holds none.
int readings_after(const HeldReadings& held, std::optional<DayNumber> stored_until);

/// Of the readings that a logger holds now, those in no tag file.
struct UnsavedReadings {
    int count = 0;
    /// What a download brings now. The save of one that holds more than one reading keeps them all, together with
    /// what the tag file holds of the mission already.
    int held = 0;

    /// A single reading makes no download that can be opened again.
    bool can_be_saved() const { return held > 1; }
};

/// What `logger` holds now and no tag file does. A tag file that cannot be read holds none of it.
UnsavedReadings unsaved_readings(const HeldReadings& held, const Logger& logger);

/// The question that comes before such readings are erased: when they cannot be saved, whether to issue all the same.
QString unsaved_readings_question(const UnsavedReadings& unsaved);

} // namespace zento
