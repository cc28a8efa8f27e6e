#pragma once

#include "app/loggers/logger_family.h"
#include "app/vt9000/issue_sequence.h"

#include <functional>

namespace zento {

/// A VT9000 mission, as the configuration window has checked it. Kept apart from `Vt9000Family` because it carries the
/// driver's records, which the family's users need not see.
struct Vt9000MissionPlan : MissionPlan {
    Vt9000Issue issue;
    FirstIssueQuestions* questions = nullptr; ///< What a logger that was never issued asks of its owner on the way.
    std::function<void(int percent)> progress;
};

} // namespace zento
