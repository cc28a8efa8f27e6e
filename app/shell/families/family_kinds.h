#pragma once

#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_family.h"
#include "app/onewire/onewire_family.h"

/// The families implemented here; the Mk3 family is in app/mk3, the 1-Wire family in app/onewire. Each delegates to
/// the functions that read and issue its loggers.
namespace zento {

class Vt9000Family final : public LoggerFamily {
public:
    FamilyId id() const override { return FamilyId::Vt9000; }
    QString name() const override { return "VT9000"; }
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
