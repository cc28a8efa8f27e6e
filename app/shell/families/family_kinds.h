#pragma once

#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_family.h"
#include "app/onewire/onewire_family.h"
#include "app/vt9000/vt9000_family.h"

/// The family implemented here; the Mk3, 1-Wire and VT9000 families are in their folders. It delegates to the
/// functions that read and issue its loggers.
namespace zento {

class OlderTagFamily final : public LoggerFamily {
public:
    FamilyId id() const override { return FamilyId::OlderTag; }
    QString name() const override { return "older serial tag"; }
    QString problem_text(int code) const override;
    DeviceStatus identify(const QString& serial) const override;
    DeviceStatus read(const QString& serial) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;
};

} // namespace zento
