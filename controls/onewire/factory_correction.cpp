#include "controls/onewire/factory_correction.h"

#include <algorithm>
#include <cmath>

namespace zento::onewire {
namespace {

// The sensor's volts per %RH, and how its response moves with the temperature away from 25 °C.
constexpr double sensor_slope = 0.0307;
constexpr double offset_per_degree = 0.0035;
constexpr double offset_per_square_degree = 0.000043;
constexpr double slope_per_degree_warm = 0.00001;
constexpr double slope_per_degree_cold = -0.00005;
constexpr double slope_per_square_degree = 0.000002;
// The slope changes at this temperature itself, so a reading jumps there.
constexpr double cold_below = 15;

struct Compensation {
    double offset;
    double slope;
};

Compensation compensation_at(double degrees)
{
    const double away = degrees - calibration_degrees;
    const double slope_per_degree = degrees > cold_below ? slope_per_degree_warm : slope_per_degree_cold;
    return {offset_per_degree * away - offset_per_square_degree * away * away,
            sensor_slope + slope_per_degree * away - slope_per_square_degree * away * away};
}

} // namespace

FactoryCorrection::FactoryCorrection(const std::array<FactoryPoint, 3>& points)
{
    const auto& [first, second, third] = points;
    if (first.reference == second.reference || first.reference == third.reference ||
        second.reference == third.reference)
        return;

    const auto error = [](const FactoryPoint& point) { return point.reading - point.reference; };
    const auto slope = [&](const FactoryPoint& from, const FactoryPoint& to) {
        return (error(to) - error(from)) / (to.reference - from.reference);
    };
    a_ = (slope(first, third) - slope(first, second)) / (third.reference - second.reference);
    b_ = slope(first, second) - a_ * (first.reference + second.reference);
    c_ = error(first) - a_ * first.reference * first.reference - b_ * first.reference;
}

double FactoryCorrection::corrected(double reading) const
{
    return reading - (a_ * reading * reading + b_ * reading + c_);
}

double FactoryCorrection::reading_for(double value) const
{
    // The root of a x² + (b - 1) x + c + value = 0 that becomes the straight line's as a goes to 0, written so that it
    // stays exact there. Beyond the parabola's turn no reading gives the value, and the turn comes closest.
    const double linear = 1 - b_;
    const double constant = c_ + value;
    const double root = std::sqrt(std::max(linear * linear - 4 * a_ * constant, 0.0));
    const double denominator = linear + root;
    return denominator == 0 ? 0 : 2 * constant / denominator;
}

double humidity_compensated(double percent, double degrees)
{
    const Compensation at = compensation_at(degrees);
    return (percent * sensor_slope + at.offset) / at.slope;
}

double humidity_uncompensated(double percent, double degrees)
{
    const Compensation at = compensation_at(degrees);
    return (percent * at.slope - at.offset) / sensor_slope;
}

} // namespace zento::onewire
