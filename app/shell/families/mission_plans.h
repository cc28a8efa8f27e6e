#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/loggers/logger_family.h"
#include "app/loggers/tag_loggers.h"
#include "app/vt9000/issue_sequence.h"

#include <functional>

namespace zento {

/// A tag or 1-Wire mission, as the issue window has checked it; the logger is the one read for the window.
struct TagMissionPlan : MissionPlan {
    TagMissionPlan(Mission mission, IssueProgress& progress) : mission(std::move(mission)), progress(progress) {}

    Mission mission;
    IssueProgress& progress;
    QString serial; ///< A 1-Wire logger's ROM id, which must still be the one on the adapter.
};

/// A Mk3 mission, for the tag that was read when the issue window opened.
struct Mk3MissionPlan : TagMissionPlan {
    Mk3MissionPlan(Mission mission, IssueProgress& progress, VT45xMk3TagClass tag)
        : TagMissionPlan(std::move(mission), progress), tag(std::move(tag))
    {
    }

    VT45xMk3TagClass tag;
};

/// A VT9000 mission, as the configuration window has checked it.
struct Vt9000MissionPlan : MissionPlan {
    Vt9000Issue issue;
    FirstIssueQuestions* questions = nullptr; ///< What a logger that was never issued asks of its owner on the way.
    std::function<void(int percent)> progress;
};

} // namespace zento
