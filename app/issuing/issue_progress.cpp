#include "app/issuing/issue_progress.h"

#include "app/core/messages.h"

namespace zento {

void show_issue_failure(const QString& text, IssueProgress& progress)
{
    // The lines so far stay in view behind the panel: the last of them often explains it.
    show_status_panel(text, std::chrono::seconds(3));
    progress.withdraw();
}

} // namespace zento
