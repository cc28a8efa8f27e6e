#include "app/issuing/mission_prompts.h"

#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_texts.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"

namespace zento {
namespace {

constexpr int most_digits = 9;
constexpr double minute = 60.0 / seconds_per_day;
constexpr double default_delay = 10 * minute;
constexpr double shortest_typed_delay = 9 * minute;
constexpr double shortest_issued_delay = 2 * minute;

const QString kept_passcodes = QStringLiteral("TAG_PASSCODES");

/// Nothing when none is kept; a kept one that cannot be read is nothing too.
std::optional<QString> kept_passcode_text(const QString& tag_key)
{
    const QString stored = user_setting(kept_passcodes, tag_key);
    return stored.isEmpty() ? std::nullopt : std::optional(stored);
}

std::optional<int> kept_passcode(const QString& tag_key)
{
    const std::optional<QString> stored = kept_passcode_text(tag_key);
    if (!stored)
        return {};
    const std::optional<QString> plain = unprotect(*stored);
    bool valid = false;
    const int passcode = plain ? plain->toInt(&valid) : 0;
    return valid ? std::optional(passcode) : std::nullopt;
}

/// Nothing for an empty answer.
std::optional<int> ask_passcode(const QString& prompt, const QString& title, const QString& tag_key)
{
    const TextRequest request{
        .prompt = prompt, .title = title, .preset = QString::number(issuing_passcode(tag_key)), .masked = true};
    while (true) {
        const QString answer = ask_text(request).value_or(QString());
        if (answer.isEmpty())
            return {};
        if (is_digits(answer) && answer.size() <= most_digits)
            return answer.toInt();
    }
}

} // namespace

QString not_set_text()
{
    return resource_text(issue_text::not_set).trimmed();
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

std::optional<std::int32_t> ask_tag_number(std::int32_t current)
{
    const QString answer =
        ask_text(two_paragraphs(issue_text::enter_tag_number, issue_text::nine_digits), {}, QString::number(current))
            .value_or("")
            .trimmed();
    if (answer.isEmpty())
        return {};
    if (!is_digits(answer)) {
        show_information(two_paragraphs(issue_text::invalid_tag_number, issue_text::digits_only));
        return {};
    }

    const QString number = answer.left(most_digits);
    if (!ask_yes_no(resource_text(issue_text::confirm_tag_number) + "\n\n\"" + number + '"', Icon::Information))
        return {};
    return number.toInt();
}

int ask_log_size(int largest)
{
    const QString largest_text = QString::number(largest);
    const QString prompt = two_paragraphs(issue_text::enter_log_size, issue_text::limits) +
                           resource_text(issue_text::from_100_to) + largest_text + ")";
    while (true) {
        const auto size =
            parse_number(ask_text(prompt, resource_text(issue_text::custom_log_size), largest_text).value_or(""));
        if (size && *size >= smallest_log_size && *size <= largest)
            return round_to_int(*size);
        show_warning(resource_text(size ? issue_text::log_size_out_of_range : issue_text::log_size_not_numeric));
    }
}

DayNumber default_delayed_start()
{
    return the_clock().now() + default_delay;
}

std::optional<DayNumber> ask_delayed_start(DayNumber current, int logger_type)
{
    const std::optional<QString> answer =
        ask_text(resource_text(issue_text::enter_start), {}, Format_Local_Date(current, true));
    const std::optional<DayNumber> start = parse_local_date(answer.value_or(""));
    if (start && *start >= the_clock().now() + shortest_typed_delay && can_wait_until(logger_type, *start))
        return start;
    show_message(resource_text(issue_text::invalid_start));
    return {};
}

QString longest_delay_text(int logger_type)
{
    return resource_text(logger_type == TYPE_VT61T ? issue_text::at_most_45_days : issue_text::at_most_a_year);
}

bool check_delayed_start(const std::optional<DayNumber>& start, int logger_type)
{
    if (start && !can_wait_until(logger_type, *start)) {
        show_warning(longest_delay_text(logger_type));
        return false;
    }
    if (!start || *start >= the_clock().now() + shortest_issued_delay)
        return true;
    show_warning(*start < the_clock().now()
                     ? resource_text(issue_text::start_has_passed)
                     : two_paragraphs(issue_text::start_too_soon, issue_text::ten_minutes_at_least));
    return false;
}

QString tag_passcode_key(int logger_type, const QString& serial_no)
{
    return Get_Model_Name(logger_type) + '_' + serial_no.trimmed();
}

int issuing_passcode(const QString& tag_key)
{
    if (const std::optional<int> kept = kept_passcode(tag_key))
        return *kept;
    return run_passcode();
}

void remember_tag_passcode(const QString& tag_key, int passcode)
{
    if (kept_passcode(tag_key) == passcode)
        return;
    try {
        if (set_user_setting(kept_passcodes, tag_key, protect(QString::number(passcode))))
            return;
    } catch (const Failure&) {
    }
    Append_Log_Line("Could not keep the pass-code of tag " + tag_key);
    show_warning(language_text("PASSCODE_SETTING", "PASSCODE_NOT_KEPT"));
}

bool kept_passcode_lost(const QString& tag_key)
{
    if (kept_passcode(tag_key))
        return false;
    // The pass-code of the configuration stands in, and only the factory one when that cannot be read either.
    return stored_passcode_unreadable() && !run_passcode_given();
}

bool choose_first_passcode(int logger_type, const QString& tag_key)
{
    const bool mk1 = logger_type == TYPE_VT450_MK1;
    const bool mk2 = logger_type == TYPE_VT450_MK2;
    if (!mk1 && !Software_Settings.prompt_for_passcode)
        return true;

    const QString notice = two_paragraphs(issue_text::first_issue, issue_text::passcode_will_be_asked) + "\n" +
                           resource_text(issue_text::passcode_needed);
    if (mk1) {
        show_information(notice);
    } else if (!ask_yes_no(notice + (mk2 ? "\n\n" : "\n") + resource_text(issue_text::enter_logger_passcode))) {
        use_run_passcode(factory_passcode());
        return true;
    }

    const QString prompt = mk1 || mk2 ? two_paragraphs(issue_text::enter_logger_passcode, issue_text::passcode_is_final)
                                      : resource_text(issue_text::enter_tag_passcode) +
                                            "\n\n(note: once set this pass-code cannot be changed!)";
    const std::optional<int> passcode = ask_passcode(prompt, mk2 ? "Passcode" : "Tag Pass-code", tag_key);
    if (!passcode) {
        show_information(mk1 ? resource_text(issue_text::issue_failed) : "Tag Not Issued");
        return false;
    }
    use_run_passcode(*passcode);
    return true;
}

bool wants_owner_manifest()
{
    return ask_yes_no(two_paragraphs(issue_text::owner_manifest_offer, issue_text::owner_manifest_question),
                      Icon::None);
}

} // namespace zento
