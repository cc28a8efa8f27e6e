#pragma once

#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_family.h"
#include "app/vt9000/vt9000_family.h"

/// The families implemented here; the Mk3 and VT9000 families are in their folders. Each delegates to the functions
/// that read and issue its loggers.
namespace zento {

class OneWireFamily final : public LoggerFamily {
public:
    FamilyId id() const override { return FamilyId::OneWire; }
    QString name() const override { return "1-Wire"; }
    QString problem_text(int code) const override;
    FamilyOutcome identify(const QString& serial) const override;
    FamilyOutcome read(const QString& serial) const override;
    FamilyOutcome issue(const MissionPlan& plan) const override;
};

class OlderTagFamily final : public LoggerFamily {
public:
    FamilyId id() const override { return FamilyId::OlderTag; }
    QString name() const override { return "older serial tag"; }
    QString problem_text(int code) const override;
    FamilyOutcome identify(const QString& serial) const override;
    FamilyOutcome read(const QString& serial) const override;
    FamilyOutcome issue(const MissionPlan& plan) const override;
};

} // namespace zento
