/*
 * Answers the program's dialogs from a queue of steps that a test fills beforehand. The expect
 * functions append steps; show(), ask_text() and ask_path() record the request and let next_step()
 * match it against the front of the queue. Order therefore matters across all three kinds of
 * dialog.
 */
#include "tests/support/core/scripted_messages.h"

#include <gtest/gtest.h>

namespace zento::test {

// Keeps the prompter that was in charge, so scripts can be nested if they end in reverse order.
ScriptedMessages::ScriptedMessages() : previous_(set_prompter(this)) {}

ScriptedMessages::~ScriptedMessages()
{
    set_prompter(previous_);
    for (const Step& step : script_)
        ADD_FAILURE() << "An expected dialog never came: " << step.fragment.toStdString();
}

void ScriptedMessages::expect(const QString& fragment, Answer answer)
{
    script_.push_back({Kind::Box, fragment, answer, std::nullopt});
}

void ScriptedMessages::expect_one_of(std::vector<std::pair<QString, Answer>> alternatives)
{
    QStringList fragments;
    for (const auto& alternative : alternatives)
        fragments << alternative.first;
    // The joined fragments serve the failure report in the destructor; matching uses the
    // alternatives, of which the first that fits wins.
    script_.push_back({Kind::Box, fragments.join(" | "), Answer::Cancel, std::nullopt, std::move(alternatives)});
}

void ScriptedMessages::expect_input(const QString& fragment, std::optional<QString> text)
{
    script_.push_back({Kind::Input, fragment, Answer::None, std::move(text)});
}

void ScriptedMessages::expect_path(std::optional<QString> path)
{
    script_.push_back({Kind::Path, {}, Answer::None, std::move(path)});
}

Answer ScriptedMessages::show(const Message& message)
{
    shown.push_back(message);
    return next_step(Kind::Box, message.text).answer;
}

std::optional<QString> ScriptedMessages::ask_text(const TextRequest& request)
{
    text_requests.push_back(request);
    return next_step(Kind::Input, request.prompt).text;
}

std::optional<QString> ScriptedMessages::ask_path(const PathRequest& request)
{
    path_requests.push_back(request);
    return next_step(Kind::Path, request.title + " " + request.start_path).text;
}

void ScriptedMessages::show_panel(const QString& text, std::chrono::milliseconds)
{
    panels.append(text);
}

ScriptedMessages::Step ScriptedMessages::next_step(Kind kind, const QString& text)
{
    // What a dialog gets when nothing matches: it is cancelled, without text.
    Step step{kind, {}, Answer::Cancel, std::nullopt};
    if (!script_.empty() && script_.front().kind == kind) {
        for (const auto& [fragment, answer] : script_.front().alternatives) {
            if (text.contains(fragment)) {
                // Copied before the pop, because fragment and answer refer into the step that
                // pop_front() destroys.
                step = {kind, fragment, answer, std::nullopt};
                script_.pop_front();
                return step;
            }
        }
    }
    // A step with alternatives that gets here matched none of them. An unmatched step stays at the
    // front, so it can fail later dialogs too and is reported at the end.
    if (script_.empty() || script_.front().kind != kind || !script_.front().alternatives.empty() ||
        !text.contains(script_.front().fragment)) {
        ADD_FAILURE() << "Unexpected dialog: " << text.toStdString();
    } else {
        step = script_.front();
        script_.pop_front();
    }
    return step;
}

} // namespace zento::test
