#pragma once

#include "app/core/exchange_report.h"

#include <QString>

#include <exception>
#include <utility>

namespace zento {

/// How a message of an issue sequence looks.
enum class Notice { Plain, Information, Warning, Error };

/// A message that the window tells once the sequence is over.
struct IssueNotice {
    QString text;
    Notice notice = Notice::Plain;
};

/// Where an issue sequence tells how far it is, and what it asks the user on the way: the issue window answers. What
/// goes wrong unexpectedly while the tag waits is gathered in its report, which the window tells once the sequence is
/// over.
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
    /// At a tag's first issue, whether the user wants to enter an owner manifest.
    virtual bool wants_owner_manifest() = 0;
    /// The same of a 1-Wire logger, whose owner page is still blank.
    virtual bool wants_button_owner_manifest() = 0;
    /// At a tag's first issue, has the user choose its pass-code, which issuing_passcode() gives from then on. Only a
    /// VT450 Mk1 asks without `prompt_for_passcode`. False when the user gave none, and has been told what that means.
    virtual bool choose_first_passcode(int logger_type, const QString& tag_key) = 0;
    /// Tells the user `text` at once, before the sequence goes on.
    virtual void tell(const QString& text, Notice notice) = 0;
    /// Whether the user answers yes.
    virtual bool confirm(const QString& question) = 0;
    /// Ends a failed sequence: shows `text` on the status panel, and makes way for it.
    virtual void fail(const QString& text) = 0;
    /// Ends a sequence that a failure cut short: shows it, titled `title` when that is given.
    virtual void fail(const std::exception& failure, const QString& title) = 0;

    ExchangeReport& report() { return report_; }
    /// The report so far, which then starts afresh.
    ExchangeReport take_report() { return std::exchange(report_, {}); }

private:
    ExchangeReport report_;
};

/// Keeps the pass-code that a tag has accepted, and when it cannot, asks the user to note it.
void keep_tag_passcode(const QString& tag_key, int passcode, IssueProgress& progress);

} // namespace zento
