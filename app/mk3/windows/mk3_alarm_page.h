#pragma once

#include "app/issuing/windows/alarm_box.h"

namespace zento {

class RateOptions;

/// The alarms of a Mk3 tag, which are set and cleared together, and its LED blink rate.
class Mk3AlarmPage : public QWidget {
public:
    Mk3AlarmPage(const Mission& mission, FieldChecks& checks);

    bool check() { return alarms_->check(); }
    void add_to(Mission& mission) const;

private:
    using Side = AlarmBox::Side;

    void switch_on_other(const Side& side, int delay);
    bool check_set_point(const Side& side);
    bool check_delays();

    AlarmBox* alarms_;
    RateOptions* optLED_FLASH;
};

/// Limits what is typed into `box` to the temperatures that a Mk3 tag measures, in the scale in force.
void filter_mk3_temperature(QLineEdit& box);

/// Whether `box` holds such a temperature, which pasting or deleting can get round; if not, says so.
bool check_mk3_temperature(const QLineEdit& box);

} // namespace zento
