#pragma once

#include "app/issuing/issue_progress.h"
#include "platform/dates.h"

#include <cstdint>
#include <optional>

/// The questions of the issue windows, put in boxes.
namespace zento {

/// A new customer tag number; nothing when it is to stay.
std::optional<std::int32_t> ask_tag_number(std::int32_t current);

/// Asks until the answer is a size from 100 to `largest`.
int ask_log_size(int largest);

/// A typed delayed start; nothing when it is to stay.
std::optional<DayNumber> ask_delayed_start(DayNumber current, int logger_type);

/// Whether a mission with this start may be issued now. Says why not.
bool check_delayed_start(const std::optional<DayNumber>& start, int logger_type);

/// The questions and messages of an issue sequence, put in boxes and on the status panel; where it shows its steps is
/// left to the window that derives from it.
class AskingIssueProgress : public IssueProgress {
public:
    bool choose_first_passcode(int logger_type, const QString& tag_key) override;
    bool wants_owner_manifest() override;
    bool wants_button_owner_manifest() override;
    void tell(const QString& text, Notice notice) override;
    bool confirm(const QString& question) override;
    void fail(const QString& text) override;
    void fail(const std::exception& failure, const QString& title) override;
};

} // namespace zento
