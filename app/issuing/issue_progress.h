#pragma once

#include <QString>

namespace zento {

/// Where an issue sequence tells how far it is, and how it asks for the owner's manifest.
class IssueProgress {
public:
    virtual ~IssueProgress() = default;

    virtual void print(const QString& line) = 0;
    /// Moves the bar on, unless it is nearly full.
    virtual void advance(int percent) = 0;
    void step(int percent, const QString& line)
    {
        advance(percent);
        print(line);
    }
    /// Fills the bar.
    virtual void complete() = 0;
    /// Makes way for the message about a failure.
    virtual void withdraw() = 0;

    /// The trimmed text that the user has typed and confirmed.
    virtual QString ask_owner_manifest(int length) = 0;
};

/// Ends a failed sequence: leaves `text` in `Tag_Command_Status` and shows it on the status panel.
void show_issue_failure(const QString& text, IssueProgress& progress);

} // namespace zento
