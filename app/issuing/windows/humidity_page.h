/*
 * Declares the tab whose two alarm set points are tested through the field checks and copied to a
 * mission on request.
 */
#pragma once

#include "app/issuing/mission.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zento {

class FieldChecks;

/// The humidity channel of a VT64TH.
class HumidityPage : public QWidget {
public:
    HumidityPage(const Mission& mission, FieldChecks& checks);

    void show_resolution(bool high_resolution);
    void add_to(Mission& mission) const;

private:
    // Compares `box` with the other set point too, so both boxes must exist.
    bool check_set_point(QLineEdit& box);

    QCheckBox* chkEnableHumidityChannel;
    QLabel* lblHumidityResolution;
    QLineEdit* txtHigh_Hum_Alarm_Point;
    QLineEdit* txtLow_Hum_Alarm_Point;
};

} // namespace zento
