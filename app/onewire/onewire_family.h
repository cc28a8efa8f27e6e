#pragma once

#include "app/loggers/logger_family.h"

namespace zento {

/// The 1-Wire loggers. Delegates to the functions that read and issue them.
class OneWireFamily final : public LoggerFamily {
public:
    OneWireFamily() : LoggerFamily(family_row(FamilyId::OneWire)) {}
    QString problem_text(int code) const override;
    bool owns_reader(int reader_type) const override;
    void release_reader() const override;
    DeviceStatus identify(const QString& serial) const override;
    ReadOutcome read(const QString& serial, const ReadWatch& watch) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;
};

} // namespace zento
