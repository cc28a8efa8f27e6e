/*
 * Splits signed seconds into unit counts and adds them up again, both by walking shift_units.
 */
#include "app/graph/time_offset.h"

namespace zento {

TimeOffset TimeOffset::split(std::int64_t seconds)
{
    TimeOffset offset;
    // 90061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    for (auto unit = shift_units.rbegin(); unit != shift_units.rend(); ++unit) {
        offset.*unit->count = int(seconds / unit->seconds);
        seconds %= unit->seconds;
    }
    return offset;
}

std::int64_t TimeOffset::seconds() const
{
    std::int64_t sum = 0;
    for (const ShiftUnit& unit : shift_units)
        sum += std::int64_t(this->*unit.count) * unit.seconds;
    return sum;
}

} // namespace zento
