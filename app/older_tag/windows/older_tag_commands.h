#pragma once

namespace zento {

struct OlderTagIssued;
class IssueProgress;

/// Tells how an issue ended, as the issue window does: what the sequence left to tell, what cut it short, and the words
/// that close it.
void tell_closing(const OlderTagIssued& issued, IssueProgress& progress);

/// Hands the tag issue window what it does with the older serial tags. Called by the program's start-up.
void install_older_tag_commands();

} // namespace zento
