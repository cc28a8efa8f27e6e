#pragma once

#include "app/shell/windows/config/config_page.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace zento {

/// The calibration interval and the tag pass-code.
class CalibrationIntervalPage : public ConfigPage {
public:
    CalibrationIntervalPage();

    void load_captions() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

    /// The pass-code that the user has entered and confirmed, if any.
    std::optional<int> new_passcode() const { return new_passcode_; }

private:
    void change_passcode();

    std::optional<int> new_passcode_;
    QGroupBox* fraCalibration_Interval;
    QComboBox* cmb_Cal_Interval;
    QGroupBox* fraPasscode;
    QLabel* lblPasscodE_INfo;
    QPushButton* lblPassCode;
    QCheckBox* chkPromptforPasscode;
};

} // namespace zento
