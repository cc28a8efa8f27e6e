#pragma once

#include "app/issuing/family.h"
#include "app/issuing/windows/alarm_box.h"

#include <functional>

class QCheckBox;

namespace zento {

class RateOptions;

/// The alarms, the LED and the bleeper of an older tag or a 1-Wire logger.
class AlarmPage : public QWidget {
public:
    /// `round_set_point`, where given, turns a typed set-point into the level that the logger holds.
    AlarmPage(const LoggerOnReader& logger, int sample_seconds, FieldChecks& checks,
              std::function<float(const QString&)> round_set_point = {});

    AlarmBox& alarms() { return *alarms_; }
    /// A second box for "Start logging on alarm" that follows the one on this page.
    QCheckBox* mirror_start_on_alarm();

    /// Rebuilds the alarm delays for a sample rate.
    void Fill_Alarm_Delay_Combos(int sample_seconds);
    void blink();

    void add_to(Mission& mission) const;

private:
    using Side = AlarmBox::Side;

    void set_up_signals();
    bool check_set_point(const Side& side);
    void switch_on(const Side& side);
    bool check_order(const Side& side);
    bool check_delay(const Side& side);
    void offer_start_on_alarm(bool offered);

    int type_;
    Range range_;
    std::function<float(const QString&)> round_set_point_;
    AlarmBox* alarms_;
    QList<QCheckBox*> chkStartonAlarm;
    RateOptions* optLED_FLASH;
    RateOptions* optBLEEP_RATE;
};

} // namespace zento
