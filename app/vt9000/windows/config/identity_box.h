#pragma once

#include "platform/dates.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace zento {
struct VT9000_Class;
struct Vt9000Issue;
namespace channel_setup {
class EntryBox;
}
} // namespace zento

namespace zento::vt9000_config {

/// The logger's serial number, location, battery date and calibration date.
class IdentityBox : public QGroupBox {
public:
    IdentityBox();

    void fill(const VT9000_Class& logger);
    void read(Vt9000Issue& issue) const;

private:
    void ask_battery_date();

    QLabel* lblSerialNo;
    channel_setup::EntryBox* txtLocation;
    QPushButton* lblBatteryDate;
    QLabel* lblCalDate;
    DayNumber stored_battery_date_ = 0;
    DayNumber battery_date_ = 0;
};

} // namespace zento::vt9000_config
