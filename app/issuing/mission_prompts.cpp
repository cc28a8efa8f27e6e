/*
 * Settles what issue windows and sequences ask about a mission: whether a field is off, whether a
 * delayed start is acceptable, and which pass-code a tag gets. Starts are day numbers compared
 * with the_clock() at the moment of the call, so an answer can change while a window stays open.
 * Pass-codes are kept and found again by the text from tag_passcode_key, so both sides must build
 * the key there.
 */
#include "app/issuing/mission_prompts.h"

#include "app/core/common_texts.h"
#include "app/core/kept_passcodes.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/model_rules.h"
#include "platform/clock.h"

namespace zento {
namespace {

// Day numbers count in days, so a minute is 60 / 86400, about 0.00069.
constexpr double minute = 60.0 / seconds_per_day;
constexpr double default_delay = 10 * minute;
// A minute less than the default: a start offered at 12:00 for 12:10 is still accepted shortly
// before 12:01.
constexpr double shortest_typed_delay = 9 * minute;
// Shorter than the limit for typing, because time passes before the issue: a start at 12:10 can
// still be issued at 12:07.
constexpr double shortest_issued_delay = 2 * minute;

const QString kept_passcodes = QStringLiteral("TAG_PASSCODES");

/// Nothing when none is kept; a kept one that cannot be read is nothing too.
std::optional<int> kept_tag_passcode(const QString& tag_key)
{
    return kept_passcode(kept_passcodes, tag_key);
}

} // namespace

QString not_set_text()
{
    return resource_text(common_text::not_set).trimmed();
}

bool is_not_set(const QString& text)
{
    return text.trimmed().compare(not_set_text(), Qt::CaseInsensitive) == 0;
}

QString mk3_form_text(const char* key)
{
    return language_text("VT450_ISSUE_FORM", key);
}

QString two_paragraphs(int first_text, int second_text)
{
    return resource_text(first_text) + "\n\n" + resource_text(second_text);
}

DayNumber default_delayed_start()
{
    return the_clock().now() + default_delay;
}

bool is_typed_start_allowed(DayNumber start, int logger_type)
{
    return start >= the_clock().now() + shortest_typed_delay && can_wait_until(logger_type, start);
}

QString longest_delay_text(int logger_type)
{
    return model_rules(logger_type).longest_delay_text(logger_type);
}

std::optional<QString> delayed_start_problem(const std::optional<DayNumber>& start, int logger_type)
{
    // The far limit comes first; what remains is absent, far enough ahead, too soon or past.
    if (start && !can_wait_until(logger_type, *start))
        return longest_delay_text(logger_type);
    if (!start || *start >= the_clock().now() + shortest_issued_delay)
        return {};
    // At 12:00, a start at 11:59 has passed, one at 12:01 is too soon, and one at 12:03 never gets
    // here.
    return *start < the_clock().now() ? resource_text(issue_text::start_has_passed)
                                      : two_paragraphs(issue_text::start_too_soon, issue_text::ten_minutes_at_least);
}

QString tag_passcode_key(int logger_type, const QString& serial_no)
{
    // Trimmed, so that a serial number read with padding finds the same pass-code as one without.
    return Get_Model_Name(logger_type) + '_' + serial_no.trimmed();
}

int issuing_passcode(const QString& tag_key)
{
    if (const std::optional<int> kept = kept_tag_passcode(tag_key))
        return *kept;
    return run_passcode();
}

bool remember_tag_passcode(const QString& tag_key, int passcode)
{
    return keep_passcode(kept_passcodes, tag_key, passcode);
}

bool kept_passcode_lost(const QString& tag_key)
{
    if (kept_tag_passcode(tag_key))
        return false;
    // The pass-code of the configuration stands in, and only the factory one when that cannot be read either.
    return stored_passcode_unreadable() && !run_passcode_given();
}

} // namespace zento
