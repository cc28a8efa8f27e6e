#pragma once

#include "app/issuing/tag_mission_plan.h"
#include "app/loggers/mk3_tag_logger.h"

namespace zento {

/// A Mk3 mission, for the tag that was read when the issue window opened.
struct Mk3MissionPlan : TagMissionPlan {
    Mk3MissionPlan(Mission mission, IssueProgress& progress, VT45xMk3TagClass tag)
        : TagMissionPlan(std::move(mission), progress), tag(std::move(tag))
    {
    }

    VT45xMk3TagClass tag;
};

/// The VT45x Mk3 tags. Delegates to the functions that read and issue them.
class Mk3Family final : public LoggerFamily {
public:
    Mk3Family() : LoggerFamily(family_row(FamilyId::Mk3)) {}
    QString problem_text(int code) const override;
    bool owns_reader(int reader_type) const override;
    DeviceStatus identify(const QString& serial) const override;
    ReadOutcome read(const QString& serial, const ReadWatch& watch) const override;
    DeviceStatus issue(const MissionPlan& plan) const override;
};

} // namespace zento
