#include "app/issuing/mission_prompts.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <cmath>

namespace zento {
namespace {

constexpr int most_digits = 9;
constexpr double minute = 60.0 / seconds_per_day;
constexpr double default_delay = 10 * minute;
constexpr double shortest_typed_delay = 9 * minute;
constexpr double shortest_issued_delay = 2 * minute;

/// Nothing for an empty answer.
std::optional<int> ask_passcode(const QString& prompt, const QString& title)
{
    const TextRequest request{
        .prompt = prompt, .title = title, .preset = QString::number(issuing_passcode()), .masked = true};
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
    return resource_text(212).trimmed();
}

bool is_not_set(const QString& text)
{
    return text.trimmed().compare(not_set_text(), Qt::CaseInsensitive) == 0;
}

QString two_paragraphs(int first_text, int second_text)
{
    return resource_text(first_text) + "\n\n" + resource_text(second_text);
}

std::optional<std::int32_t> ask_tag_number(std::int32_t current)
{
    const QString answer = ask_text(two_paragraphs(297, 260), {}, QString::number(current)).value_or("").trimmed();
    if (answer.isEmpty())
        return {};
    if (!is_digits(answer)) {
        show_information(two_paragraphs(298, 263));
        return {};
    }

    const QString number = answer.left(most_digits);
    if (!ask_yes_no(resource_text(299) + "\n\n\"" + number + '"', Icon::Information))
        return {};
    return number.toInt();
}

int ask_log_size(int largest)
{
    const QString largest_text = QString::number(largest);
    const QString prompt = two_paragraphs(1270, 1271) + resource_text(1632) + largest_text + ")";
    while (true) {
        const auto size = parse_number(ask_text(prompt, resource_text(1272), largest_text).value_or(""));
        if (size && *size >= smallest_log_size && *size <= largest)
            return round_to_int(*size);
        show_warning(resource_text(size ? 1274 : 1273));
    }
}

DayNumber default_delayed_start()
{
    return the_clock().now() + default_delay;
}

std::optional<DayNumber> ask_delayed_start(DayNumber current, int logger_type)
{
    const std::optional<QString> answer = ask_text(resource_text(1643), {}, Format_Local_Date(current, true));
    const std::optional<DayNumber> start = parse_local_date(answer.value_or(""));
    if (start && *start >= the_clock().now() + shortest_typed_delay &&
        std::floor(*start) <= latest_start_day(logger_type))
        return start;
    show_message(resource_text(1644));
    return {};
}

bool check_delayed_start(const std::optional<DayNumber>& start)
{
    if (!start || *start >= the_clock().now() + shortest_issued_delay)
        return true;
    show_warning(*start < the_clock().now() ? resource_text(1415) : two_paragraphs(389, 390));
    return false;
}

int issuing_passcode()
{
    return Software_Settings.run_passcode.value_or(Software_Settings.tag_passcode);
}

bool choose_first_passcode(int logger_type)
{
    const bool mk1 = logger_type == TYPE_VT450_MK1;
    const bool mk2 = logger_type == TYPE_VT450_MK2;
    if (!mk1 && !Software_Settings.prompt_for_passcode)
        return true;

    const QString notice = two_paragraphs(1130, 1131) + "\n" + resource_text(1132);
    if (mk1) {
        show_information(notice);
    } else if (!ask_yes_no(notice + (mk2 ? "\n\n" : "\n") + resource_text(1133))) {
        Software_Settings.run_passcode = factory_passcode();
        return true;
    }

    const QString prompt = mk1 || mk2 ? two_paragraphs(1133, 1135)
                                      : resource_text(1515) + "\n\n(note: once set this pass-code cannot be changed!)";
    const std::optional<int> passcode = ask_passcode(prompt, mk2 ? "Passcode" : "Tag Pass-code");
    if (!passcode) {
        show_information(mk1 ? resource_text(564) : "Tag Not Issued");
        return false;
    }
    Software_Settings.run_passcode = passcode;
    return true;
}

bool wants_owner_manifest()
{
    return ask_yes_no(two_paragraphs(1513, 1514), Icon::None);
}

} // namespace zento
