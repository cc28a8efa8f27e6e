#pragma once

#include "app/loggers/logger_family.h"

namespace zento {

/// The older serial tags: the VT450 Mk1 and Mk2, the VT451 before the Mk3, and the inductive, infrared and process
/// tags. Delegates to the functions that read and issue them.
class OlderTagFamily final : public LoggerFamily {
public:
    OlderTagFamily() : LoggerFamily(family_row(FamilyId::OlderTag)) {}
    QString problem_text(int code) const override;
    bool owns_reader(int reader_type) const override;
    DeviceStatus identify(const QString& serial) const override;
    ReadOutcome read(const QString& serial, const ReadWatch& watch) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;
};

} // namespace zento
