/*
 * Puts messages, questions for a text or a path, and a timed panel in front of the user. Each
 * question builds a dialog on the stack with owner() as its parent, runs it through
 * wait_for_user() and then turns the outcome into a plain value, so the caller is held until the
 * dialog ends. A text or path question that is called off gives an empty optional. The prompter
 * keeps no state between calls, so one shared object is enough.
 */
#include "app/core/windows/dialog_prompter.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/common_texts.h"
#include "app/core/device_busy.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/message_panel.h"
#include "platform/clock.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <vector>

namespace zento {
namespace {

/// A question can come up in the middle of work that shows the hourglass.
int wait_for_user(QDialog& dialog)
{
    if (!QGuiApplication::overrideCursor())
        return dialog.exec();
    // Override cursors form a stack: the arrow goes on top of the hourglass, and the restore after
    // exec() takes off just the arrow.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

constexpr int icon_size = 48;
constexpr int look_in_text = 2064;
constexpr int yes_text = 1801;
constexpr int no_text = 1802;
constexpr int abort_text = 1803;
constexpr int retry_text = 1804;
constexpr int ignore_text = 1805;

struct Button {
    Answer answer;
    QMessageBox::StandardButton standard;
    int text_id;
    // Label used instead of text_id when the box closes by itself; null keeps the usual text.
    const char* timed_text = nullptr;
};

// The order counts: show() makes the first button the default until another one matches the
// message's default answer. Buttons::Ok and values outside the enumeration end at the single Ok
// button.
std::vector<Button> buttons_of(Buttons buttons)
{
    constexpr Button ok{Answer::Ok, QMessageBox::Ok, common_text::ok};
    constexpr Button cancel{Answer::Cancel, QMessageBox::Cancel, common_text::cancel};
    constexpr Button yes{Answer::Yes, QMessageBox::Yes, yes_text};
    constexpr Button no{Answer::No, QMessageBox::No, no_text};
    constexpr Button abort{Answer::Abort, QMessageBox::Abort, abort_text, "Select.."};
    constexpr Button retry{Answer::Retry, QMessageBox::Retry, retry_text, "Begin"};
    constexpr Button ignore{Answer::Ignore, QMessageBox::Ignore, ignore_text, "Skip"};

    switch (buttons) {
    case Buttons::Ok:
        break;
    case Buttons::OkCancel:
        return {ok, cancel};
    case Buttons::YesNo:
        return {yes, no};
    case Buttons::YesNoCancel:
        return {yes, no, cancel};
    case Buttons::RetryCancel:
        return {retry, cancel};
    case Buttons::AbortRetryIgnore:
        return {abort, retry, ignore};
    }
    return {ok};
}

void set_icon(QMessageBox& box, Icon icon)
{
    constexpr std::pair<Icon, const char*> pictures[] = {
        {Icon::Information, ":/icons/info.svg"},        {Icon::Question, ":/icons/question.svg"},
        {Icon::Warning, ":/icons/warning.svg"},         {Icon::Error, ":/icons/error.svg"},
        {Icon::Battery, ":/icons/battery_warning.svg"},
    };
    for (const auto& [kind, path] : pictures) {
        if (kind == icon)
            box.setIconPixmap(QIcon(path).pixmap(icon_size));
    }
}

// A dialog that is already open must own the next one, or the new box could come up behind it.
// Null without a main window, which gives a dialog without a parent.
QWidget* owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    Shell* main_window = Shell::instance();
    return main_window ? main_window->workspace().window() : nullptr;
}

// Takes the first pattern in the filter: "Text (*.txt *.csv)" gives "txt", while "All (*.*)" does
// not match and gives an empty string.
QString extension_of(const QString& filter)
{
    static const QRegularExpression extension(R"(\(\*\.(\w+))");
    return extension.match(filter).captured(1);
}

class DialogPrompter : public Prompter {
public:
    Answer show(const Message& message) override
    {
        QMessageBox box(QMessageBox::NoIcon, message.title, message.text, QMessageBox::NoButton, owner());
        box.setTextFormat(Qt::PlainText); // Texts quote what loggers and files hold.
        set_icon(box, message.icon);
        if (!message.theme_icon.isEmpty() && QIcon::hasThemeIcon(message.theme_icon))
            box.setIconPixmap(QIcon::fromTheme(message.theme_icon).pixmap(icon_size));

        const bool timed = message.closes_after.count() > 0;
        const std::vector<Button> buttons = buttons_of(message.buttons);
        for (const Button& button : buttons) {
            QPushButton* added = box.addButton(button.standard);
            added->setText(timed && button.timed_text ? button.timed_text : resource_text(button.text_id));
            // With Yes and No and a default answer of No, Yes is the default after the first pass
            // and No after the second. Without a match the first button keeps the place.
            if (!box.defaultButton() || button.answer == message.default_answer)
                box.setDefaultButton(added);
        }

        bool timed_out = false;
        if (timed) {
            // With the box as its context, the timer's call is dropped once the box is gone, so
            // the captured references cannot be used too late. hide() ends exec() without a
            // clicked button.
            QTimer::singleShot(message.closes_after, &box, [&] {
                timed_out = true;
                box.hide();
            });
        }
        wait_for_user(box);

        for (const Button& button : buttons) {
            if (!timed_out && box.clickedButton() == box.button(button.standard))
                return button.answer;
        }
        return Answer::None;
    }

    std::optional<QString> ask_text(const TextRequest& request) override
    {
        QInputDialog dialog(owner());
        dialog.setWindowTitle(request.title);
        dialog.setLabelText(request.prompt);
        dialog.setOkButtonText(resource_text(common_text::ok));
        dialog.setCancelButtonText(resource_text(common_text::cancel));
        dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
        dialog.setTextValue(request.preset);
        // The line edit is looked up as a child because the dialog does not hand it out.
        // setMaxLength() cuts a longer preset; a limit of 0 or less leaves the field alone.
        if (auto* box = dialog.findChild<QLineEdit*>(); box && request.maximum_length > 0) {
            box->setMaxLength(request.maximum_length);
            explain_refusals(*box);
        }

        if (wait_for_user(dialog) != QDialog::Accepted)
            return std::nullopt;
        // An accepted empty field gives an empty string, which is not the same as the nullopt of
        // Cancel.
        return dialog.textValue();
    }

    std::optional<QString> ask_path(const PathRequest& request) override
    {
        QFileDialog dialog(owner(), request.title, request.start_path, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // In the program's words where the toolkit's catalogue of a language may lack them.
        dialog.setLabelText(QFileDialog::LookIn, resource_text(look_in_text));
        dialog.setLabelText(QFileDialog::Reject, resource_text(common_text::cancel));
        // The suffix is added to a name typed without one. With "Text (*.txt);;Data (*.csv)" it
        // starts as txt and becomes csv when the user picks the second filter.
        dialog.setDefaultSuffix(extension_of(request.filter));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filter) { dialog.setDefaultSuffix(extension_of(filter)); });

        if (wait_for_user(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    void show_panel(const QString& text, std::chrono::milliseconds duration) override
    {
        const DeviceBusy busy; // The pause runs the event loop in the middle of the caller's work.
        // The event loop in pause() can unload the panel or even delete it. The QPointer turns
        // null on deletion, and unload() returns at once for a panel that is merely unloaded.
        const QPointer<frmMessagePanel> panel = load_form<frmMessagePanel>();
        panel->set_message(text);
        panel->show();
        Centre_Child_Form(*panel);
        the_clock().pause(duration);
        if (panel)
            panel->unload();
    }
};

} // namespace

Prompter& dialog_prompter()
{
    static DialogPrompter prompter;
    return prompter;
}

} // namespace zento
