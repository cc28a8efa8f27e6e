#include "app/core/windows/password_window.h"
#include "app/core/windows/refusal_tip.h"

#include "app/core/common_texts.h"
#include "app/core/ini_values.h"
#include "app/core/messages.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/settings_warning.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zento {
namespace {

constexpr int choose_password_text = 125;
constexpr int too_short_text = 128;
constexpr int must_match_text = 129;
constexpr int enter_again_text = 130;
constexpr int password_set_text = 131;
constexpr int enter_password_text = 171;
constexpr int case_sensitive_text = 172;
constexpr int incorrect_text = 173;
constexpr int password_label = 1540;
constexpr int new_password_label = 1541;
constexpr int window_title = 1558;
constexpr int next_label = 517;
constexpr int repeat_password_label = 2060;

QString entry(const QLineEdit* box)
{
    return box->text().trimmed();
}

bool long_enough(const QLineEdit* box)
{
    return entry(box).size() >= shortest_password;
}

} // namespace

frmSoftware_Password::frmSoftware_Password(ScreenType type)
    : DialogForm("frmSoftware_Password"), Screen_Type(type), txtNew_Password(named<QLineEdit>("txtNew_Password")),
      txtPassword(named<QLineEdit>("txtPassword")), cmdNExt(named<QPushButton>("cmdNExt")),
      cmdCancel(named<QPushButton>("cmdCancel"))
{
    setWindowTitle(resource_text(window_title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    build_layout();

    for (QLineEdit* box : {txtNew_Password, txtPassword}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(longest_password);
        explain_refusals(*box);
        connect(box, &QLineEdit::textChanged, this, &frmSoftware_Password::update_next);
    }
    // Only the first box is checked on leaving: the second is the last, and going back to the first is always allowed.
    if (type == SetPassword)
        txtNew_Password->installEventFilter(this);
    txtNew_Password->setEnabled(type == SetPassword);
    cmdCancel->setEnabled(type == EnterPassword);
    cmdNExt->setDefault(true);
    update_next();

    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdNExt, &QPushButton::clicked, this,
            type == SetPassword ? &frmSoftware_Password::store_password : &frmSoftware_Password::check_password);
}

void frmSoftware_Password::build_layout()
{
    auto* picture = new QLabel;
    picture->setPixmap(QIcon(":/icons/lock.svg").pixmap(48));

    auto* prompt = new QLabel(Screen_Type == SetPassword
                                  ? resource_text(choose_password_text)
                                  : resource_text(enter_password_text) + '\n' + resource_text(case_sensitive_text));
    prompt->setWordWrap(true);
    prompt->setMinimumWidth(340);

    auto* form = new QFormLayout;
    form->addRow(prompt);
    form->addRow(resource_text(new_password_label), txtNew_Password);
    // A new password is typed twice, and the second box says so.
    form->addRow(resource_text(Screen_Type == SetPassword ? repeat_password_label : password_label), txtPassword);

    cmdNExt->setText(resource_text(next_label));
    cmdCancel->setText(resource_text(common_text::cancel));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdNExt);
    buttons->addWidget(cmdCancel);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addLayout(form, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
}

void frmSoftware_Password::on_load()
{
    (Screen_Type == SetPassword ? txtNew_Password : txtPassword)->setFocus();
}

void frmSoftware_Password::keyPressEvent(QKeyEvent* event)
{
    if (cmdCancel->isEnabled() || !event->matches(QKeySequence::Cancel))
        DialogForm::keyPressEvent(event);
}

void frmSoftware_Password::closeEvent(QCloseEvent* event)
{
    if (cmdCancel->isEnabled() || !event->spontaneous())
        DialogForm::closeEvent(event);
    else
        event->ignore();
}

bool frmSoftware_Password::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control leaves the box: the warning box itself, or another window, does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool moved_on = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                              reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        // The focus is taken back once the move has ended, and only from a control further on.
        if (moved_on && watched == txtNew_Password && !long_enough(txtNew_Password))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (focusWidget() != txtNew_Password)
                        refuse_short_entry(txtNew_Password);
                },
                Qt::QueuedConnection);
    }
    return DialogForm::eventFilter(watched, event);
}

/// A new password is chosen one box at a time: the first is left for the second only once it holds enough characters.
void frmSoftware_Password::refuse_short_entry(QLineEdit* box)
{
    show_warning(resource_text(too_short_text));
    cmdNExt->setEnabled(false);
    box->setFocus(Qt::OtherFocusReason);
}

void frmSoftware_Password::update_next()
{
    if (Screen_Type == EnterPassword) {
        cmdNExt->setEnabled(long_enough(txtPassword));
        return;
    }
    const bool both_long_enough = long_enough(txtNew_Password) && long_enough(txtPassword);
    cmdNExt->setEnabled(both_long_enough);
    // The user may go back and forth between the boxes, so a short entry is told where it stops them.
    cmdNExt->setToolTip(both_long_enough ? QString() : resource_text(too_short_text));
}

void frmSoftware_Password::check_password()
{
    if (Check_Software_Password(entry(txtPassword)) || check_master_code(entry(txtPassword))) {
        accept();
        return;
    }
    show_warning(resource_text(incorrect_text));
    txtPassword->setFocus();
    txtPassword->clear();
}

void frmSoftware_Password::store_password()
{
    if (entry(txtNew_Password) != entry(txtPassword)) {
        show_warning(resource_text(must_match_text) + "\n\n" + resource_text(enter_again_text));
        txtNew_Password->clear();
        txtPassword->clear();
        // Both are typed again in their order, so the user starts from the first.
        txtNew_Password->setFocus();
    } else if (Save_Software_Password(entry(txtPassword))) {
        show_information(resource_text(password_set_text));
        accept();
    } else {
        warn_settings_not_saved();
        reject();
    }
}

} // namespace zento
