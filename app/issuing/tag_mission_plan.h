#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/loggers/logger_family.h"

namespace zento {

/// A tag or 1-Wire mission, as the issue window has checked it; the logger is the one read for the window.
struct TagMissionPlan : MissionPlan {
    TagMissionPlan(Mission mission, IssueProgress& progress) : mission(std::move(mission)), progress(progress) {}

    Mission mission;
    IssueProgress& progress;
    QString serial; ///< A 1-Wire logger's ROM id, which must still be the one on the adapter.
};

} // namespace zento
