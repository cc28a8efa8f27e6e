/*
 * Carries a mission from the Issue button to the logger, and keeps that button in step with the
 * captions until then. A derived window adds its tabs and calls begin_editing(), which sets the
 * focus order, connects the edits and starts the caption timer. An edit disables the Issue button,
 * and tick_captions() enables it again after working the captions out. A click runs the checks,
 * the summary and the questions on one Mission, then stops the timer, runs issue() and closes the
 * window.
 */
#include "app/issuing/windows/issue_window_base.h"

#include "app/core/device_busy.h"
#include "app/core/kept_passcodes.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/windows/general_page.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/issue_progress_window.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/issuing/windows/page_widgets.h"
#include "app/issuing/windows/summary_window.h"
#include "app/loggers/shown_download.h"
#include "app/reading/reader_port.h"
#include "app/store/windows/save_command.h"
#include "app/store/windows/unsaved_download.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace zento {
namespace {

/// Makes the Tab key follow the layouts, whatever the order in which the widgets were made.
void chain_focus(const QLayout& layout, QWidget*& last)
{
    // An item is a widget, a nested layout or a spacer. Layouts are followed in place and spacers
    // skipped, with last carried through the recursion by reference.
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        QWidget* widget = item->widget();
        if (!widget) {
            if (item->layout())
                chain_focus(*item->layout(), last);
            continue;
        }
        // exchange() hands over the previous widget and stores this one, so fields A, B and C are
        // linked as A to B, then B to C.
        if (widget->focusPolicy() & Qt::TabFocus)
            QWidget::setTabOrder(std::exchange(last, widget), widget);
        // The parent of a page is the stack inside the tab widget, whose layout holds all the
        // pages. The tab widget must have at least one page, or widget(0) is null.
        if (const auto* tabs = qobject_cast<QTabWidget*>(widget))
            chain_focus(*tabs->widget(0)->parentWidget()->layout(), last);
        else if (widget->layout())
            chain_focus(*widget->layout(), last);
    }
}

} // namespace

IssueWindow::IssueWindow(const QString& name)
    : ChildForm(name), tabSettings(named<QTabWidget>("tabSettings")),
      cmdIssue_Tag(
          named<QPushButton>("cmdIssue_Tag", QIcon(":/icons/issue.svg"), resource_text(issue_caption::issue_logger))),
      cmdExit_Form(
          named<QPushButton>("cmdExit_Form", QIcon(":/icons/cancel.svg"), resource_text(issue_caption::cancel_issue))),
      tmrCaption_Update(new QTimer(this))
{
    tabSettings->setUsesScrollButtons(false);
    // Stays disabled until begin_editing() has put the first captions on show.
    cmdIssue_Tag->setEnabled(false);
    checks_.exempt(*cmdIssue_Tag);
    checks_.exempt(*cmdExit_Form);
    connect(cmdIssue_Tag, &QPushButton::clicked, this, &IssueWindow::cmdIssue_Tag_Click);
    connect(cmdExit_Form, &QPushButton::clicked, this, &QDialog::reject);
    connect(tmrCaption_Update, &QTimer::timeout, this, &IssueWindow::tick_captions);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdIssue_Tag);
    buttons->addWidget(cmdExit_Form);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabSettings);
    column->addLayout(buttons);
}

void IssueWindow::on_load()
{
    for (const char* window : {"frmIssue_Progress", "frmGraphRpt", "frmOpen_tag_file"})
        unload_form(window);
    shell().Set_Main_Menu_State(name(), false);
}

void IssueWindow::on_unload()
{
    tmrCaption_Update->stop();
    run_guarded([] {
        const DeviceBusy busy;
        Reader_Power_Off();
    });
    shell().Set_Main_Menu_State(name(), true);
}

void IssueWindow::begin_editing(std::chrono::milliseconds caption_interval)
{
    // The Enter key, pressed in a field, must not issue the logger.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Starting from the Cancel button, which is also the last widget in the layout, closes the
    // chain into a ring.
    QWidget* last = cmdExit_Form;
    chain_focus(*layout(), last);

    disable_issue_while_editing();
    // Unlike a tick, this first call lets an exception out to the caller, before the timer starts
    // and the window is shown.
    update_captions();
    tmrCaption_Update->start(caption_interval);
    Enable_Issue_Buttons(true);
    show();
    tabSettings->setFocus();
}

void IssueWindow::disable_issue_while_editing()
{
    // The captions are brought up to date as soon as the edit has been taken in, rather than at the next tick: a click
    // straight after typing would otherwise fall on a button that is still disabled, and do nothing.
    const auto disable = [this] {
        Enable_Issue_Buttons(false);
        // The zero timer fires once control is back in the event loop, when the other handlers of
        // the edit have run. With this as its context, it is dropped if the window is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            // Not once the issue has begun, which stops the ticks.
            if (tmrCaption_Update->isActive())
                tick_captions();
        });
    };
    // textEdited and activated report what the user does and not what code sets, so the fields
    // that update_captions() writes do not disable the button again.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textEdited, this, disable);
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, disable);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button != cmdIssue_Tag && button != cmdExit_Form)
            connect(button, &QAbstractButton::clicked, this, disable);
    }
    connect(tabSettings, &QTabWidget::currentChanged, this, disable);
    // The signal covers the whole application, so the test keeps to line edits inside this window.
    // The cast also gives null when the focus goes nowhere.
    connect(qApp, &QApplication::focusChanged, this, [this, disable](QWidget*, QWidget* to) {
        if (qobject_cast<QLineEdit*>(to) && isAncestorOf(to))
            disable();
    });
}

void IssueWindow::tick_captions()
{
    try {
        update_captions();
    } catch (const std::exception&) {
        // The next tick starts afresh.
        show_end_unknown(resource_text(issue_text::error));
    }
    // Reached after a failure too, so a failed tick does not leave the button disabled.
    Enable_Issue_Buttons(true);
}

void IssueWindow::show_end_unknown(const QString& text)
{
    if (general_)
        general_->show_end(text, text);
}

void IssueWindow::Enable_Issue_Buttons(bool enabled)
{
    cmdIssue_Tag->setEnabled(enabled);
}

void IssueWindow::cmdIssue_Tag_Click()
{
    // The order counts: nothing is asked while the device is busy, and the mission as a whole is
    // checked once the single fields have settled.
    if (device_busy() || !checks_.settle() || !check_mission())
        return;

    // Taken once, so that the summary, the questions and the issue all concern the same mission.
    const Mission chosen = mission();
    hide();
    // The summary and the questions can take long, and a download longer, so a delayed start may have come meanwhile.
    if (!frmIssue_Summary(summary(chosen)).show_modal() || !may_issue() ||
        !check_delayed_start(chosen.delayed_start, chosen.logger_type)) {
        // The timer has not been stopped yet, so the window comes back with its fields and
        // captions still live.
        show();
        return;
    }

    // Also keeps a pending single shot from working out captions or enabling the button while the
    // issue runs.
    tmrCaption_Update->stop();
    run_guarded(
        [&] {
            const DeviceBusy busy;
            issue(chosen, *load_form<frmIssue_Progress>());
        },
        Icon::Error);
    unload_form<frmIssue_Progress>();
    unload();
}

bool IssueWindow::may_issue()
{
    // The question is put when the family has a pass-code key and the kept code for it is lost; a
    // refusal ends the issue before any readings are looked at.
    if (const std::optional<QString> key = passcode_key(); key && kept_passcode_lost(*key)) {
        if (!ask_yes_no(factory_passcode_question(), Icon::Warning))
            return false;
    }

    const UnsavedReadings unsaved = unsaved_readings();
    if (unsaved.count == 0)
        return true;
    switch (ask_about_unsaved_readings(unsaved)) {
    case BeforeIssue::Erase:
        return true;
    case BeforeIssue::SaveFirst:
        break;
    case BeforeIssue::Cancel:
        return false;
    }

    // Stays false if save_readings() throws before the assignment, so the issue is then not
    // allowed to erase the readings.
    bool saved = false;
    run_guarded([&] { saved = save_readings(); });
    // The save frees the commands that it frees under a graph; this window still locks them.
    shell().Set_Main_Menu_State(name(), false);
    if (!saved)
        show_warning(language_text("ISSUE_BUTTONS", "UNSAVED_NOT_ISSUED"));
    return saved;
}

bool IssueWindow::save_readings()
{
    // The download must come first, as the save takes what shown_download() then returns.
    return download_for_save() && Save_Tag_File_Command(shown_download());
}

} // namespace zento
