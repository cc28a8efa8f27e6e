#pragma once

#include <array>

namespace zento::onewire {

/// What a chip read at the factory, and what it should have read.
struct FactoryPoint {
    double reference;
    double reading;
};

/// A chip's error is the parabola through its errors at three points, taken at what it reads. Points that define no
/// parabola, as on a blank page, correct nothing.
class FactoryCorrection {
public:
    FactoryCorrection() = default;
    explicit FactoryCorrection(const std::array<FactoryPoint, 3>& points);

    /// The reading less the chip's error there.
    double corrected(double reading) const;

    /// The reading that corrects to `value`, which is what the chip itself compares with a limit.
    double reading_for(double value) const;

private:
    // error = a x² + b x + c
    double a_ = 0;
    double b_ = 0;
    double c_ = 0;
};

/// The humidity sensor is calibrated at 25 °C; this gives a corrected humidity for the temperature that it was
/// measured at.
double humidity_compensated(double percent, double degrees);

/// The humidity at 25 °C that compensates to `percent` at `degrees`.
double humidity_uncompensated(double percent, double degrees);

/// Where no temperature was measured with the humidity, which then stays as calibrated.
inline constexpr double calibration_degrees = 25;

} // namespace zento::onewire
