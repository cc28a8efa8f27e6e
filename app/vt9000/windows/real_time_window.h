#pragma once

#include "app/core/exchange_report.h"
#include "app/core/windows/form.h"
#include "app/vt9000/live_monitor.h"

class QPushButton;
class QTreeWidget;

namespace zento {

/// Shows the live values of one logger until the user closes it.
class frmRealTime : public DialogForm {
    Q_OBJECT

public:
    enum Column { Channel, Descriptor, Value, Type, TrendIcon };

    explicit frmRealTime(const QString& serial);

    QTreeWidget* const ListView1;
    QPushButton* const cmdClose;

protected:
    void on_load() override;
    /// During a poll it only notes the wish, and the window closes when the poll has ended.
    bool can_unload() override;

private:
    void schedule_tick(std::chrono::milliseconds delay);
    void tick();
    void poll();
    void show_rows();

    LiveMonitor monitor_;
    DeviceStatus Poll_Result;
    /// What went wrong in the last poll, told once it is over.
    ExchangeReport poll_problems_;
    bool Close_Requested = false;
    bool polling_ = false;
};

} // namespace zento
