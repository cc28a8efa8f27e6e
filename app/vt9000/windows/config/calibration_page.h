#pragma once

#include <QWidget>

#include <array>

class QPushButton;

namespace zento {
struct VT9000_Class;
struct Vt9000Issue;
namespace channel_setup {
class EntryBox;
}
} // namespace zento

namespace zento::vt9000_config {

/// The user's gain and offset of each channel, behind the software password.
class CalibrationPage : public QWidget {
public:
    CalibrationPage();

    void fill(const VT9000_Class& logger);
    /// False when a box holds no number that the logger can store, which the user has been told.
    bool read(Vt9000Issue& issue) const;

private:
    using Boxes = std::array<channel_setup::EntryBox*, 9>;

    void set_locked(bool locked);
    void reset();

    Boxes txtUSER_CAL_GAIN;
    Boxes txtUSER_CAL_OFFSET;
    QPushButton* cmdInput_Trim_Security;
    QPushButton* cmdResetUserCalibration;
};

} // namespace zento::vt9000_config
