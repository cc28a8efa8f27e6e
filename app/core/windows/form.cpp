/*
 * Keeps a list of the window objects and takes each window from Built through Loaded and Unloading
 * to Unloaded. Closing by code, by the close box or with a dialog result comes together in
 * unload(), which asks can_unload(), runs on_unload() and ends in retire(). That hides the window
 * and cuts its menu commands but frees nothing: delete_unloaded_forms() later removes the windows
 * that load_form made.
 */
#include "app/core/windows/form.h"

#include "app/core/device_busy.h"
#include "app/core/shell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QScopeGuard>
#include <QTimer>

namespace zento {
namespace {

/// Every window object, loaded or not, oldest first.
QList<Form*>& all_forms()
{
    static QList<Form*> forms;
    return forms;
}

std::function<void(DialogForm&)>& modal_driver()
{
    static std::function<void(DialogForm&)> driver;
    return driver;
}

void delete_forms_if(const std::function<bool(const Form&)>& doomed)
{
    // One window may own another, so each is looked at only if it is still there.
    const QList<QPointer<Form>> forms(all_forms().crbegin(), all_forms().crend());
    // Runs newest first over a copy, because each destructor takes its window out of the list.
    for (const QPointer<Form>& form : forms) {
        if (form && doomed(*form))
            delete form.data();
    }
}

QWidget* main_window()
{
    return Shell::instance() ? shell().workspace().window() : nullptr;
}

} // namespace

Form::Form(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    all_forms().append(this);
}

Form::~Form()
{
    all_forms().removeOne(this);
}

bool Form::load()
{
    if (state_ != State::Built)
        return is_loaded();

    // Set before on_load(), which may unload the window or reach load() again; a nested call then
    // returns without running on_load() twice.
    state_ = State::Loaded;
    try {
        on_load();
    } catch (...) {
        // A half-loaded window must neither stay nor leave the menus locked.
        if (is_loaded()) {
            if (Shell::instance())
                shell().Set_Main_Menu_State(name(), true);
            retire();
        }
        throw;
    }
    return is_loaded();
}

bool Form::unload()
{
    if (state_ == State::Unloading || state_ == State::Unloaded)
        return state_ == State::Unloaded;

    const State before = std::exchange(state_, State::Unloading);
    // While can_unload() asks, a nested unload() sees Unloading and returns false. The guard puts
    // the earlier state back on a refusal or an exception.
    auto stay = qScopeGuard([this, before] { state_ = before; });
    if (!can_unload())
        return false;
    stay.dismiss();

    // Runs after on_unload(), even when that throws, so the window cannot stay half closed.
    const auto leave = qScopeGuard([this] { retire(); });
    on_unload();
    return true;
}

void Form::retire()
{
    state_ = State::Unloaded;
    for (const QMetaObject::Connection& command : std::as_const(commands_))
        disconnect(command);
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
    emit unloaded();
}

void Form::done(int result)
{
    if (state_ == State::Unloading || state_ == State::Unloaded)
        return;
    // Set first so that can_unload() and on_unload() can read it. A refusal takes it back, or an
    // old Accepted would remain on an open window.
    setResult(result);
    if (!unload())
        setResult(Rejected);
}

void Form::closeEvent(QCloseEvent* event)
{
    reject();
    event->setAccepted(!is_loaded());
}

void Form::on_command(MenuItem item, std::function<void()> handler)
{
    // The object outlives its unloading, so the connection is kept for retire() to cut. A command
    // that comes while the device is busy is dropped, not put off.
    commands_.append(connect(&shell().action(item), &QAction::triggered, this, [handler = std::move(handler)] {
        if (!device_busy())
            handler();
    }));
}

DialogForm::DialogForm(const QString& name) : Form(name, main_window()) {}

bool DialogForm::show_modal()
{
    setResult(Rejected);
    if (load()) {
        if (modal_driver()) {
            show();
            modal_driver()(*this);
        } else {
            exec();
        }
        // Changes nothing when the dialog has already unloaded; it closes one that a driver left
        // open.
        unload();
        // When a dialog closes right after a box of its own, some window managers leave the keyboard with no window.
        if (parentWidget() && !QApplication::activeModalWidget())
            parentWidget()->activateWindow();
    }
    // A dialog that accepts itself in on_load() makes load() false but still gives true here.
    return result() == Accepted;
}

void DialogForm::show_beside_work()
{
    if (!load())
        return;
    // A change of modality has no effect on a visible window, so it comes before show().
    setWindowModality(Qt::ApplicationModal);
    show();
    if (modal_driver())
        modal_driver()(*this);
}

void DialogForm::set_modal_driver(std::function<void(DialogForm&)> driver)
{
    modal_driver() = std::move(driver);
}

QList<Form*> loaded_forms()
{
    QList<Form*> forms = all_forms();
    // A window that is built but not yet loaded stays in the list; only Unloaded ones go.
    forms.removeIf([](const Form* form) { return !form->is_loaded(); });
    return forms;
}

Form* find_form(const QString& name)
{
    for (Form* form : std::as_const(all_forms())) {
        if (form->is_loaded() && form->name() == name)
            return form;
    }
    return nullptr;
}

bool Is_Form_Loaded(const QString& name)
{
    return find_form(name) != nullptr;
}

bool unload_form(const QString& name)
{
    Form* form = find_form(name);
    return !form || form->unload();
}

void delete_unloaded_forms()
{
    // A dialog held as a local variable is not owned by the registry; deleting it here would free
    // it twice.
    delete_forms_if([](const Form& form) { return form.owned_by_registry_ && !form.is_loaded(); });
}

void delete_all_forms()
{
    delete_forms_if([](const Form& form) { return form.owned_by_registry_; });
}

} // namespace zento
