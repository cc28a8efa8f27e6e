#pragma once

namespace zento {

struct OlderTagIssued;
class IssueProgress;

/// Tells the words that close an issue, as the issue window does.
void tell_closing(const OlderTagIssued& issued, IssueProgress& progress);

/// Hands the tag issue window what it does with the older serial tags. Called by the program's start-up.
void install_older_tag_commands();

} // namespace zento
