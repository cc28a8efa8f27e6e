/*
 * Works out a user calibration from two measured points, and decides what has to be written to a
 * logger after the user edits one. two_point_calibration returns either a gain and offset or the
 * key of the text that says why not, so the caller must look at which it got. calibration_to_write
 * merges typed values with those the logger holds, and trusts the latter only when their checksum
 * is good.
 */
#include "app/issuing/user_calibration.h"

#include "platform/numbers.h"

namespace zento {
namespace {

constexpr Range generated_gain_limits{0.9F, 1.1F};

// One set of keys for each pair of points, so that refusal_of can test both pairs alike and still
// say which is wrong.
struct PointRefusals {
    CalibrationRefusal out_of_range, same, reversed, temperature_span, humidity_span;
};

constexpr PointRefusals reference_refusals{"REF_OUT_OF_RANGE", "REF_SAME", "REF_SPAN_ERROR", "REF_SPAN_TO_SMALL",
                                           "REF_SPAN_TO_SMALL_RH"};
constexpr PointRefusals logger_refusals{"DEV_OUT_OF_RANGE", "DEV_SAME", "DEV_SPAN_ERROR", "DEV_SPAN_TO_SMALL",
                                        "REV_SPAN_TO_SMALL_RH"};

float rounded(double value, int decimals)
{
    return static_cast<float>(round_half_even(value, decimals));
}

/// Null for points that will do.
CalibrationRefusal refusal_of(Range points, CalibrationChannel channel, const PointRefusals& refusals)
{
    const bool humidity = channel == CalibrationChannel::Humidity;
    const Range limits = humidity ? Range{-5, 105} : Range{-40, 140};
    const float least_span = humidity ? 20 : 2;

    // The order matters: once equal and reversed points are refused, the span below is positive,
    // and the caller can divide by it.
    if (!limits.contains(points.high) || !limits.contains(points.low))
        return refusals.out_of_range;
    if (points.high == points.low)
        return refusals.same;
    if (points.high < points.low)
        return refusals.reversed;
    // Rounded because a float difference can fall just short of the limit. Temperature points at
    // 20 and 21.5 are refused, as 1.5 is below 2.
    if (rounded(points.high - points.low, 2) < least_span)
        return humidity ? refusals.humidity_span : refusals.temperature_span;
    return nullptr;
}

} // namespace

Range offset_limits(CalibrationChannel channel)
{
    return channel == CalibrationChannel::Humidity ? Range{-10, 10} : Range{-5, 5};
}

std::variant<GainAndOffset, CalibrationRefusal> two_point_calibration(CalibrationChannel channel, Range reference,
                                                                      Range logger)
{
    // Rounded first, so that the checks and the gain work on the same values.
    for (Range* points : {&reference, &logger})
        *points = {rounded(points->low, 2), rounded(points->high, 2)};
    if (const CalibrationRefusal refusal = refusal_of(reference, channel, reference_refusals))
        return refusal;
    if (const CalibrationRefusal refusal = refusal_of(logger, channel, logger_refusals))
        return refusal;

    // With a reference of 1 and 100 against logger readings of 0 and 100, the gain is 99 / 100 =
    // 0.99 and the offset 100 - 100 x 0.99 = 1. The offset is taken from the rounded gain, so that
    // the two belong together.
    const float gain = rounded((reference.high - reference.low) / (logger.high - logger.low), 6);
    const float offset = reference.high - logger.high * gain;
    // Tested before the gain, so its key is the one returned when both are out of range.
    if (!offset_limits(channel).contains(offset))
        return "OFFSET_OUT_OF_RANGE";
    if (!generated_gain_limits.contains(gain))
        return "GAIN_OUT_OF_RANGE";
    return GainAndOffset{gain, rounded(offset, 2)};
}

std::optional<UserCalibration> calibration_to_write(const UserCalibration& current, const UserCalibration& typed,
                                                    bool has_humidity)
{
    UserCalibration record;
    bool changed = false;
    // Takes one member into the record. A changed value is taken as typed, rounded if `decimals`
    // says so; an unchanged one is carried over only under a good checksum, and otherwise keeps
    // the default of a new record.
    const auto take = [&](float UserCalibration::*member, std::optional<int> decimals = {}) {
        if (typed.*member != current.*member) {
            record.*member = decimals ? rounded(typed.*member, *decimals) : typed.*member;
            changed = true;
        } else if (current.Checksum_Good) {
            record.*member = current.*member;
        }
    };

    take(&UserCalibration::Temperature_Gain);
    take(&UserCalibration::Temperature_Offset, 2);
    if (has_humidity) {
        take(&UserCalibration::Humidity_Gain);
        take(&UserCalibration::Humidity_Offset, 2);
    }
    // A bad checksum calls for a write even when the user changed nothing.
    return changed || !current.Checksum_Good ? std::optional(record) : std::nullopt;
}

} // namespace zento
