#pragma once

#include "app/loggers/tag_logger.h"

namespace zento {

/// A VT45x Mk3 tag.
struct VT45xMk3TagClass : TagLogger {
    /// Its temperatures are kept over the range of -110 to 110.
    bool kept_over_own_range() const override { return true; }
    bool has_one_sensor() const override { return true; }
    bool names_channels_in_language() const override { return false; }

    QString Firmware;
    std::int32_t TagNumber = 0;
    bool HighSecurity = false;
    float Calibration_Low = 0;       ///< the offset
    float Calibration_High = 0;      ///< the gain
    DayNumber Date_of_first_use = 0; ///< 1 January 2005 means never used
    bool MagneticStart = false;
    std::int32_t StartKick = 0;
    int TempChecksum = 0;
    int LEDblinkRate = 0; ///< tenths of a second
    bool PassCodeSet = false;
    std::int32_t SystemState = 0; ///< 0 sleeping, 1 logging, 2 waiting for its start trigger
    Generic_TempRHClass Temp_Channel;
};

} // namespace zento
