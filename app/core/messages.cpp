/*
 * Brings the many ways of telling or asking the user something down to a few calls on one
 * `Prompter`. The box helpers build a `Message` and end in `show_message(Message)`, which fills in
 * the title; text and path questions and the status panel go to the prompter directly.
 * `set_prompter()` swaps the receiver for all of them at once through a plain global without a
 * lock.
 */
#include "app/core/messages.h"

#include "app/core/texts.h"
#include "app/core/windows/dialog_prompter.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"

namespace zento {
namespace {

constexpr int error_text = 1113;

constexpr int longest_timed_box = 30;
constexpr int usual_timed_box = 5;

// Not owned: whoever sets it must keep it alive until another takes its place.
Prompter* replacement = nullptr;

Prompter& prompter()
{
    // Looked up at each call, so a replacement counts from the next message on.
    return replacement ? *replacement : dialog_prompter();
}

QString title_or_default(const QString& title)
{
    return title.isEmpty() ? program_title : title;
}

} // namespace

Prompter* set_prompter(Prompter* prompter)
{
    // The caller can pass the returned pointer back later to restore the earlier state; null then
    // means dialogs again.
    return std::exchange(replacement, prompter);
}

Answer show_message(Message message)
{
    message.title = title_or_default(message.title);
    return prompter().show(message);
}

Answer show_message(const QString& text, Icon icon, Buttons buttons, const QString& title)
{
    return show_message(Message{text, icon, buttons, title});
}

void show_information(const QString& text, const QString& title)
{
    show_message(text, Icon::Information, Buttons::Ok, title);
}

void show_warning(const QString& text, const QString& title)
{
    show_message(text, Icon::Warning, Buttons::Ok, title);
}

void show_error(const QString& text, const QString& title)
{
    show_message(text, Icon::Error, Buttons::Ok, title);
}

bool ask_yes_no(const QString& text, Icon icon, const QString& title)
{
    // Any answer but Yes counts as no, `None` included.
    return show_message(text, icon, Buttons::YesNo, title) == Answer::Yes;
}

bool ask_ok_cancel(const QString& text, Icon icon, const QString& title)
{
    return show_message(text, icon, Buttons::OkCancel, title) == Answer::Ok;
}

Answer Show_Timed_Message_Box(const QString& text, Buttons buttons, Icon icon, int seconds)
{
    // A count out of range is not clamped to the nearest limit: 30 stays 30, but 31 and 0 both
    // become 5.
    if (seconds < 1 || seconds > longest_timed_box)
        seconds = usual_timed_box;
    return show_message(
        Message{.text = text, .icon = icon, .buttons = buttons, .closes_after = std::chrono::seconds(seconds)});
}

void Show_Message_Box_With_Icon(const QString& text, const QString& title)
{
    Show_Indirect_Message_Box(text, Buttons::Ok, title, Icon::Battery);
}

Answer Show_Message_Box_With_Shell_Icon(const QString& text, Buttons buttons, const QString& title,
                                        const QString& icon_name)
{
    return Show_Indirect_Message_Box(text, buttons, title, Icon::None, icon_name);
}

Answer Show_Indirect_Message_Box(const QString& text, Buttons buttons, const QString& title, Icon icon,
                                 const QString& theme_icon)
{
    return show_message(
        Message{.text = text, .icon = icon, .buttons = buttons, .title = title, .theme_icon = theme_icon});
}

void show_status_panel(const QString& text, std::chrono::milliseconds duration)
{
    // Trimming only decides whether the text is blank; other text is shown with its own spaces.
    prompter().show_panel(text.trimmed().isEmpty() ? resource_text(error_text) : text, duration);
}

QString failure_text(const Failure& failure)
{
    // The system's own words for a file failure come in the system's language, or in none.
    if (failure.number() == not_a_file)
        return language_text("GENERIC_ERRORS", "NOT_A_FILE") + "\n\n" + failure.text();
    return failure.text();
}

void show_failure(const std::exception& failure, Icon icon, const QString& title)
{
    // The pointer form of the cast gives null for other exceptions, where the reference form would
    // throw while a failure is being reported.
    const auto* raised = dynamic_cast<const Failure*>(&failure);
    if (!raised) {
        show_message(QString::fromUtf8(failure.what()), icon, Buttons::Ok, title);
        return;
    }
    // If the source is empty as well, `show_message()` falls back to the program title.
    show_message(failure_text(*raised), icon, Buttons::Ok, title.isEmpty() ? raised->source() : title);
}

std::optional<QString> ask_text(TextRequest request)
{
    request.title = title_or_default(request.title);
    return prompter().ask_text(request);
}

std::optional<QString> ask_text(const QString& prompt, const QString& title, const QString& preset)
{
    return ask_text(TextRequest{prompt, title, preset});
}

std::optional<QString> ask_save_path(const QString& title, const QString& start_path, const QString& filter)
{
    // The title goes on as given, without the program title that the other questions fall back to.
    return prompter().ask_path({title, start_path, filter});
}

} // namespace zento
