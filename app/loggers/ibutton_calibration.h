#pragma once

namespace zento {

/// The user's calibration of a 1-Wire logger.
struct UserCalibration {
    float Temperature_Gain = 1;
    float Temperature_Offset = 0;
    float Humidity_Gain = 1;
    float Humidity_Offset = 0;
    bool Checksum_Good = false;
};

} // namespace zento
