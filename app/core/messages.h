#pragma once

// Only windows speak. A file outside windows/ returns an outcome, and the window or command that called it tells the
// user; cmake/speakers.cmake lists the files that may still reach boxes and questions.
#ifdef ZENTO_SILENT_SOURCE
#error "Outside windows/, return an outcome and let the window that called you show it (cmake/speakers.cmake)."
#endif

#include <QString>

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

namespace zento {

class Failure;

enum class Icon { None, Information, Question, Warning, Error, Battery };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
/// `None` is the answer of a box that closed itself.
enum class Answer { None, Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    QString title = {};                   ///< Empty: the program title.
    Answer default_answer = Answer::None; ///< None: the first button.
    std::chrono::seconds closes_after{0}; ///< Zero: it waits for the user.
    QString theme_icon = {};              ///< A picture of the desktop's icon theme, by name, in place of `icon`.
};

struct TextRequest {
    QString prompt;
    QString title = {}; ///< Empty: the program title.
    QString preset = {};
    int maximum_length = 0; ///< Zero: no limit.
    bool masked = false;
};

struct PathRequest {
    QString title = {};
    QString start_path = {};
    QString filter = {}; ///< In Qt's form: "Pictures (*.jpg);;Text (*.txt)".
};

/// Puts questions to the user. The program uses dialogs; tests script the answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer show(const Message& message) = 0;
    virtual std::optional<QString> ask_text(const TextRequest& request) = 0;
    virtual std::optional<QString> ask_path(const PathRequest& request) = 0;
    virtual void show_panel(const QString& text, std::chrono::milliseconds duration) = 0;
};

/// Routes everything below to `prompter` (null: to dialogs) and returns the one that it replaces.
Prompter* set_prompter(Prompter* prompter);

Answer show_message(Message message);
Answer show_message(const QString& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
                    const QString& title = {});
void show_information(const QString& text, const QString& title = {});
void show_warning(const QString& text, const QString& title = {});
void show_error(const QString& text, const QString& title = {});
bool ask_yes_no(const QString& text, Icon icon = Icon::Question, const QString& title = {});
bool ask_ok_cancel(const QString& text, Icon icon = Icon::Question, const QString& title = {});

/// A box that closes itself after 1 to 30 seconds (5 for any other count), answering `None`. Its abort, retry and
/// ignore buttons read "Select..", "Begin" and "Skip".
Answer Show_Timed_Message_Box(const QString& text, Buttons buttons, Icon icon, int seconds);

/// An OK box with the program's own picture for battery and device warnings.
void Show_Message_Box_With_Icon(const QString& text, const QString& title = {});

/// A box with a picture of the desktop's icon theme, such as "drive-harddisk"; one that the theme lacks leaves the
/// box without a picture.
Answer Show_Message_Box_With_Shell_Icon(const QString& text, Buttons buttons, const QString& title,
                                        const QString& icon_name);

/// A box with the program's own picture or a theme's; an empty title is the program title.
Answer Show_Indirect_Message_Box(const QString& text, Buttons buttons, const QString& title, Icon icon,
                                 const QString& theme_icon = {});

/// Shows `text` ("Error" when it is blank) on the status panel and returns when `duration` has passed.
void show_status_panel(const QString& text, std::chrono::milliseconds duration);

/// "description - number", after a word in the user's language where the system's own words fall short.
QString failure_text(const Failure& failure);

/// Shows failure_text(), titled with the failure's source unless `title` is given.
void show_failure(const std::exception& failure, Icon icon = Icon::Warning, const QString& title = {});

/// Runs an event handler's work; a failure that escapes it is shown, and the result is then false.
template <typename Work>
bool run_guarded(Work&& work, Icon icon = Icon::Warning, const QString& title = {})
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& failure) {
        show_failure(failure, icon, title);
        return false;
    }
}

/// An input box; nothing when it is cancelled.
std::optional<QString> ask_text(TextRequest request);
std::optional<QString> ask_text(const QString& prompt, const QString& title, const QString& preset = {});

/// A save dialog; nothing when cancelled. It asks before overwriting and adds the chosen filter's extension to a name
/// that has none.
std::optional<QString> ask_save_path(const QString& title, const QString& start_path, const QString& filter);

} // namespace zento
