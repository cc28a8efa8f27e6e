#include "controls/onewire/factory_correction.h"

namespace zento::onewire {

double factory_corrected(double reading, const std::array<FactoryPoint, 3>& points)
{
    double error = 0;
    for (const FactoryPoint& point : points) {
        double weight = 1;
        for (const FactoryPoint& other : points) {
            if (&other == &point)
                continue;
            if (other.reference == point.reference)
                return reading;
            weight *= (reading - other.reference) / (point.reference - other.reference);
        }
        error += weight * (point.reading - point.reference);
    }
    return reading - error;
}

} // namespace zento::onewire
