#pragma once

#include "app/core/messages.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace zento::test {

/// While it lives, answers every message box, input box and file dialog from a script, in order. A box that the script
/// does not expect fails the test, and so does a scripted one that never came. The status panel is only recorded.
class ScriptedMessages : public Prompter {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    /// Expects a message box whose text contains `fragment`.
    void expect(const QString& fragment, Answer answer = Answer::Ok);
    /// Expects a message box whose text contains one of the fragments, and gives that one's answer.
    void expect_one_of(std::vector<std::pair<QString, Answer>> alternatives);
    /// Expects an input box whose prompt contains `fragment`; no text cancels it.
    void expect_input(const QString& fragment, std::optional<QString> text);
    /// Expects a file or folder dialog; no path cancels it.
    void expect_path(std::optional<QString> path);

    std::vector<Message> shown;
    std::vector<TextRequest> text_requests;
    std::vector<PathRequest> path_requests;
    QStringList panels;

private:
    enum class Kind { Box, Input, Path };
    struct Step {
        Kind kind;
        QString fragment;
        Answer answer;
        std::optional<QString> text;
        std::vector<std::pair<QString, Answer>> alternatives = {};
    };

    Answer show(const Message& message) override;
    std::optional<QString> ask_text(const TextRequest& request) override;
    std::optional<QString> ask_path(const PathRequest& request) override;
    void show_panel(const QString& text, std::chrono::milliseconds duration) override;

    Step next_step(Kind kind, const QString& text);

    std::deque<Step> script_;
    Prompter* previous_;
};

/// Takes any box, for faults whose messages depend on where they strike. A question is answered with its worst choice.
class AnyMessages : public Prompter {
public:
    AnyMessages() : previous_(set_prompter(this)) {}
    ~AnyMessages() override { set_prompter(previous_); }

    Answer show(const Message& message) override
    {
        texts << message.text;
        return message.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> ask_text(const TextRequest&) override { return {}; }
    std::optional<QString> ask_path(const PathRequest&) override { return {}; }
    void show_panel(const QString&, std::chrono::milliseconds) override {}

    QStringList texts;

private:
    Prompter* previous_;
};

} // namespace zento::test
