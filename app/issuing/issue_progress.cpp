/*
 * Stores the pass-code that a tag has accepted, and warns the user when storing it fails.
 */
#include "app/issuing/issue_progress.h"

#include "app/issuing/mission_prompts.h"

namespace zento {

void keep_tag_passcode(const QString& tag_key, int passcode, IssueProgress& progress)
{
    if (!remember_tag_passcode(tag_key, passcode))
        progress.tell(passcode_not_kept_text(), Notice::Warning);
}

} // namespace zento
