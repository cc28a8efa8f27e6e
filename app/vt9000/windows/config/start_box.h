#pragma once

#include <QGroupBox>

class QCheckBox;

namespace zento {
struct MissionTiming;
struct VT9000_Class;
struct Vt9000Issue;
namespace channel_setup {
class EntryBox;
}
} // namespace zento

namespace zento::vt9000_config {

/// What starts the mission: a given time, or else a magnet or the digital input.
class StartBox : public QGroupBox {
    Q_OBJECT

public:
    StartBox();

    /// A logger that waits for its delayed start shows that start.
    void fill(const VT9000_Class& logger);
    /// False when the start time is no date or comes too soon, which the user has been told.
    bool read(Vt9000Issue& issue);
    void describe(MissionTiming& timing, bool channel_triggers) const;

signals:
    void delayed_start_changed(bool delayed);

private:
    bool waits_for_signal() const;
    void on_signal_start_changed();
    void on_delayed_start_changed(bool delayed);
    const char* start_time_problem() const;
    void offer_start_time();
    void refuse_start_time(const char* problem);

    QCheckBox* chkEnable_Delayed_Start;
    channel_setup::EntryBox* txtDelayedStart;
    QCheckBox* chkMagneticStart;
    QCheckBox* chkDigitalStart;
};

} // namespace zento::vt9000_config
