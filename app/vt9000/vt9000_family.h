#pragma once

#include "app/loggers/logger_family.h"
#include "app/vt9000/issue_sequence.h"

#include <functional>

namespace zento {

/// A VT9000 mission, as the configuration window has checked it.
struct Vt9000MissionPlan : MissionPlan {
    Vt9000Issue issue;
    FirstIssueQuestions* questions = nullptr; ///< What a logger that was never issued asks of its owner on the way.
    std::function<void(int percent)> progress;
};

/// The USB loggers. Delegates to the functions that read and issue them.
class Vt9000Family final : public LoggerFamily {
public:
    /// `control` gives the driver of the device service, which the start-up hands over.
    explicit Vt9000Family(vt9000::ctlVT9000& (*control)()) : control_(control) {}

    FamilyId id() const override { return FamilyId::Vt9000; }
    QString name() const override { return "VT9000"; }
    QString problem_text(int code) const override;
    bool owns_reader(int reader_type) const override;
    DeviceStatus identify(const QString& serial) const override;
    ReadOutcome read(const QString& serial, const ReadWatch& watch) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;

private:
    vt9000::ctlVT9000& (*control_)();
};

} // namespace zento
