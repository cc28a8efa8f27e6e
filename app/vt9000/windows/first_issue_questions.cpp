/*
 * Asks for the owner's name and the passcode in a series of boxes. Both questions have a way to
 * decline at the start; after that they repeat until the user has confirmed an answer.
 */
#include "app/vt9000/windows/first_issue_questions.h"

#include "app/core/messages.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "platform/numbers.h"

#include <cmath>

namespace zento {
namespace {

constexpr int highest_passcode = 999'999'999;

QString owner_text(const char* key)
{
    return language_text("FIRST_TIME_ISSUE", key);
}

QString passcode_text(const char* key)
{
    return language_text("PASSCODE_SETTING", key);
}

// Empty for a cancelled box as well as for text that is no number.
std::optional<double> ask_masked_number(const char* prompt)
{
    return parse_number(ask_text({.prompt = passcode_text(prompt), .masked = true}).value_or(QString()));
}

int ask_passcode()
{
    while (true) {
        const std::optional<double> entry = ask_masked_number("PROMPT4");
        // The range is checked before the cast, so the value fits an int. A fraction is dropped:
        // 12.7 becomes 12.
        if (entry && *entry >= 1 && *entry <= highest_passcode)
            return static_cast<int>(*entry);
        show_warning(passcode_text(entry ? "PROMPT7" : "PROMPT6"));
    }
}

} // namespace

QString ask_owner_name()
{
    if (!ask_yes_no(owner_text("PROMPT1")))
        return owner_text("NOT_SET");
    while (true) {
        QString name =
            ask_text(owner_text("PROMPT2"), {}, Get_Network_User_Name().trimmed()).value_or(QString()).trimmed();
        if (ask_yes_no(owner_text("PROMPT3") + "\n\n\"" + name + '"'))
            return name;
    }
}

int choose_passcode(int program_passcode)
{
    const QString question =
        passcode_text("PROMPT1") + '\n' + passcode_text("PROMPT2") + "\n\n" + passcode_text("PROMPT3");
    if (show_message(question, Icon::Question, Buttons::YesNo) != Answer::No)
        return program_passcode;
    while (true) {
        const int candidate = ask_passcode();
        // A cancelled or unreadable repeat counts as 0, which no candidate can be, since they
        // start at 1. After a mismatch both entries are asked for again.
        if (std::trunc(ask_masked_number("PROMPT5").value_or(0)) == candidate)
            return candidate;
    }
}

} // namespace zento
