#pragma once

#include "app/issuing/mission.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zento {

class DelayedStartBox;
class FieldChecks;

/// How a Mk3 tag starts: at once or, a VT451T only, by a magnet, at a temperature or at a time.
class Mk3StartPage : public QWidget {
public:
    /// `sample_seconds` gives the sample rate that is chosen at the moment.
    Mk3StartPage(const Mission& mission, FieldChecks& checks, std::function<int()> sample_seconds);

    bool trigger_start() const;

    /// For the caption timer: also keeps a delayed start ten minutes ahead.
    void tick();

    /// Whether the mission may be issued with this start; if not, says why.
    bool check();
    void add_to(Mission& mission) const;

private:
    QWidget* level_box(const Mission& mission, FieldChecks& checks);
    void choose_method(bool trigger);
    void show_triggers(bool shown);
    void trigger_toggled();
    void check_level_against_delay();

    bool has_triggers_;
    std::function<int()> sample_seconds_;
    QRadioButton* immediate_;
    QRadioButton* triggered_;
    QCheckBox* chkMagnetic_Start;
    QCheckBox* chkLevel_Start;
    QCheckBox* chkDelayed_Start;
    QLineEdit* txtLevelStartHigh;
    QLineEdit* txtLevelStartLow;
    DelayedStartBox* fraDelay_Logger_Start;
    QWidget* triggers_;
};

} // namespace zento
