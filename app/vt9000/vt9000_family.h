#pragma once

#include "app/loggers/logger_family.h"

namespace zento {

/// The USB loggers. Delegates to the functions that read and issue them; `issue` takes a `Vt9000MissionPlan`.
class Vt9000Family final : public LoggerFamily {
public:
    Vt9000Family() : LoggerFamily(family_row(FamilyId::Vt9000)) {}
    QString problem_text(int code) const override;
    bool owns_reader(int reader_type) const override;
    DeviceStatus identify(const QString& serial) const override;
    ReadOutcome read(const QString& serial, const ReadWatch& watch) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;
};

} // namespace zento
