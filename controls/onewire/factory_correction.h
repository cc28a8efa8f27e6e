#pragma once

#include <array>

namespace zento::onewire {

/// What a chip read at the factory, and what it should have read.
struct FactoryPoint {
    double reference;
    double reading;
};

/// The reading less the chip's error there, which is the parabola through its errors at three points. Points that
/// define no parabola, as on a blank page, correct nothing.
double factory_corrected(double reading, const std::array<FactoryPoint, 3>& points);

} // namespace zento::onewire
