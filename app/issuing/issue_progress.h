#pragma once

#include "app/core/exchange_report.h"

#include <QString>

#include <utility>

namespace zento {

/// Where an issue sequence tells how far it is, and how it asks for the owner's manifest. What goes wrong unexpectedly
/// while the tag waits is gathered in its report, which the issue window tells once the sequence is over.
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

    ExchangeReport& report() { return report_; }
    /// The report so far, which then starts afresh.
    ExchangeReport take_report() { return std::exchange(report_, {}); }

private:
    ExchangeReport report_;
};

/// Ends a failed sequence: shows `text` on the status panel.
void show_issue_failure(const QString& text, IssueProgress& progress);

} // namespace zento
