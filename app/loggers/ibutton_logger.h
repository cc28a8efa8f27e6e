#pragma once

#include "app/loggers/ibutton_calibration.h"
#include "app/loggers/tag_logger.h"

namespace zento {

/// A 1-Wire logger. `Serial_No` is its ROM id.
struct iButton_Class : TagLogger {
    LogSummary log_summary() const override;
    bool kept_over_own_range() const override { return false; }
    bool has_one_sensor() const override;
    bool names_channels_in_language() const override { return true; }

    std::int32_t Total_Samples_Since_New = 0;
    Generic_TempRHClass iButton_Temp_Channel;
    Generic_TempRHClass iButton_RH_Channel; ///< disabled unless the logger measures humidity
    UserCalibration UserCal;
};

} // namespace zento
