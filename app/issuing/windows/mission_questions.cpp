/*
 * Puts the questions of an issue into boxes and turns the typed answers into checked values. The
 * free functions ask for or check one value each: some repeat until the answer fits, others give
 * up after one bad answer and return nothing, so that the caller can keep what it had.
 * AskingIssueProgress answers the issue sequence with the same kind of boxes, and where it settles
 * a pass-code it hands it over through use_run_passcode before it returns true.
 */
#include "app/issuing/windows/mission_questions.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/model_rules.h"
#include "platform/numbers.h"

namespace zento {
namespace {

// The largest number of nine digits, 999999999, is below the 32-bit limit of 2147483647, so toInt
// cannot overflow on an answer of this length.
constexpr int most_digits = 9;

/// Nothing for an empty answer.
std::optional<int> ask_passcode(const QString& prompt, const QString& title, const QString& tag_key)
{
    const TextRequest request{
        .prompt = prompt, .title = title, .preset = QString::number(issuing_passcode(tag_key)), .masked = true};
    // An answer that is too long or not all digits brings the same box back with its first preset.
    // Only an empty answer, which includes a box that returned nothing, ends the loop without a
    // pass-code.
    while (true) {
        const QString answer = ask_text(request).value_or(QString());
        if (answer.isEmpty())
            return {};
        if (is_digits(answer) && answer.size() <= most_digits)
            return answer.toInt();
    }
}

} // namespace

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

    // Digits beyond the ninth are dropped, not refused: 1234567890 becomes 123456789. The question
    // below quotes the shortened number, so the user confirms exactly what is returned.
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
    // Only a size within the limits ends the loop, so `largest` must not be below
    // smallest_log_size.
    while (true) {
        const auto size =
            parse_number(ask_text(prompt, resource_text(issue_text::custom_log_size), largest_text).value_or(""));
        // The limits are tested before rounding: with a smallest size of 100, 99.6 is refused
        // although it would round to 100.
        if (size && *size >= smallest_log_size && *size <= largest)
            return round_to_int(*size);
        show_warning(resource_text(size ? issue_text::log_size_out_of_range : issue_text::log_size_not_numeric));
    }
}

std::optional<DayNumber> ask_delayed_start(DayNumber current, int logger_type)
{
    const std::optional<QString> answer =
        ask_text(resource_text(issue_text::enter_start), {}, Format_Local_Date(current, true));
    // A text that is no date and a date that the model does not allow get the same message, and
    // there is no second try.
    const std::optional<DayNumber> start = parse_local_date(answer.value_or(""));
    if (start && is_typed_start_allowed(*start, logger_type))
        return start;
    show_message(resource_text(issue_text::invalid_start));
    return {};
}

bool check_delayed_start(const std::optional<DayNumber>& start, int logger_type)
{
    const std::optional<QString> problem = delayed_start_problem(start, logger_type);
    if (problem)
        show_warning(*problem);
    return !problem;
}

bool AskingIssueProgress::choose_first_passcode(int logger_type, const QString& tag_key)
{
    const FirstPasscodeWords words = model_rules(logger_type).first_passcode_words(logger_type);
    // With no demand from the model and the setting off, the issue goes on without a question and
    // use_run_passcode is not called.
    if (!words.required && !Software_Settings.prompt_for_passcode)
        return true;

    const QString notice = two_paragraphs(issue_text::first_issue, issue_text::passcode_will_be_asked) + "\n" +
                           resource_text(issue_text::passcode_needed);
    // A model that requires a pass-code only announces the question. Otherwise the user may
    // decline, and the issue goes on with the factory pass-code; an empty answer in the box
    // further down stops it instead.
    if (words.required) {
        show_information(notice);
    } else if (!ask_yes_no(notice + words.gap + resource_text(issue_text::enter_logger_passcode))) {
        use_run_passcode(factory_passcode());
        return true;
    }

    const std::optional<int> passcode = ask_passcode(words.prompt, words.title, tag_key);
    if (!passcode) {
        show_information(words.refused);
        return false;
    }
    use_run_passcode(*passcode);
    return true;
}

bool AskingIssueProgress::wants_owner_manifest()
{
    return ask_yes_no(two_paragraphs(issue_text::owner_manifest_offer, issue_text::owner_manifest_question),
                      Icon::None);
}

bool AskingIssueProgress::wants_button_owner_manifest()
{
    return ask_yes_no(
        two_paragraphs(issue_text::button_owner_manifest_offer, issue_text::button_owner_manifest_question));
}

void AskingIssueProgress::tell(const QString& text, Notice notice)
{
    // Indexed by the value of `notice`, so the icons must stay in the order of the Notice
    // enumerators, with one for each.
    static constexpr Icon icons[] = {Icon::None, Icon::Information, Icon::Warning, Icon::Error};
    show_message(text, icons[static_cast<int>(notice)]);
}

bool AskingIssueProgress::confirm(const QString& question)
{
    return ask_yes_no(question);
}

void AskingIssueProgress::fail(const QString& text)
{
    // The lines so far stay in view behind the panel: the last of them often explains it.
    show_status_panel(text, std::chrono::seconds(3));
    withdraw();
}

void AskingIssueProgress::fail(const std::exception& failure, const QString& title)
{
    show_failure(failure, Icon::Error, title);
}

} // namespace zento
