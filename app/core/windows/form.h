#pragma once

#include "app/core/form_registry.h"
#include "app/core/menu_item.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <utility>

class QMdiSubWindow;

namespace zento {

/// A named window that exists at most once. Derive from ChildForm or DialogForm and build the widgets in the
/// constructor.
///
/// The close box, close(), accept() and reject() all end in unload(). An unloaded window is gone for the rest of the
/// program at once and its timers stop, but the object lives until the program is idle, so a window may unload itself
/// anywhere in its own code.
class Form : public QDialog {
    Q_OBJECT

public:
    ~Form() override;

    QString name() const { return objectName(); }
    bool is_loaded() const { return state_ != State::Unloaded; }

    /// Runs on_load(), once. False when the window is not loaded afterwards.
    bool load();
    /// False when can_unload() refuses.
    bool unload();

    void done(int result) override;

signals:
    void unloaded();

protected:
    Form(const QString& name, QWidget* parent);

    /// The window's first work. It may show the window, or unload it again.
    virtual void on_load() {}
    /// The place for a "save first?" question; false keeps the window.
    virtual bool can_unload() { return true; }
    virtual void on_unload() {}

    /// Handles an item of the main window's menus for as long as this window is loaded.
    void on_command(MenuItem item, std::function<void()> handler);

    void closeEvent(QCloseEvent* event) override;

private:
    enum class State { Built, Loaded, Unloading, Unloaded };

    void retire();

    template <class Window, class... Arguments>
    friend Window* load_form(Arguments&&... arguments);
    friend void delete_unloaded_forms();
    friend void delete_all_forms();

    State state_ = State::Built;
    bool owned_by_registry_ = false;
    QList<QMetaObject::Connection> commands_;
};

/// A modeless window inside the main window, centred when it is first shown. Make it with show_form or load_form.
class ChildForm : public Form {
    Q_OBJECT

public:
    enum class Frame {
        Fixed,      ///< as large as its layout asks; Escape closes it
        Progress,   ///< the same without a close box
        Borderless, ///< the same without a title bar
        Sizable,    ///< opens at its sizeHint()
        Maximised,
    };

    ~ChildForm() override;

    /// The title bar and border around the window: the thing to move, resize or maximise.
    QMdiSubWindow& frame() const;

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    explicit ChildForm(const QString& name, Frame style = Frame::Fixed);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place_frame();

    Frame style_;
    QPointer<QMdiSubWindow> frame_;
    bool placed_ = false;
    bool changing_visibility_ = false;
};

/// A window of its own above the main window. A modal one is simplest as a local variable, which can be asked for its
/// results after show_modal().
class DialogForm : public Form {
    Q_OBJECT

public:
    /// Loads and shows the dialog and waits until it has unloaded. True when it ended with accept().
    bool show_modal();

    /// Loads and shows the dialog, modal, while the caller goes on with its work and runs the event loop now and
    /// then; a test's modal driver gets it as it gets a dialog of show_modal().
    void show_beside_work();

    /// For tests: is called with each modal dialog, once shown, in place of waiting for the user.
    static void set_modal_driver(std::function<void(DialogForm&)> driver);

protected:
    explicit DialogForm(const QString& name);
};

/// The loaded windows, oldest first.
QList<Form*> loaded_forms();

/// Null when no such window is loaded.
Form* find_form(const QString& name);

template <class Window>
Window* find_form()
{
    for (Form* form : loaded_forms()) {
        if (auto* window = dynamic_cast<Window*>(form))
            return window;
    }
    return nullptr;
}

/// The loaded window, or a new one made from the arguments and loaded. Null when it unloaded itself meanwhile.
template <class Window, class... Arguments>
Window* load_form(Arguments&&... arguments)
{
    if (auto* loaded = find_form<Window>())
        return loaded;
    auto* window = new Window(std::forward<Arguments>(arguments)...);
    Form* form = window;
    form->owned_by_registry_ = true;
    return form->load() ? window : nullptr;
}

/// load_form, and brings the window to the front.
template <class Window, class... Arguments>
Window* show_form(Arguments&&... arguments)
{
    Window* window = load_form<Window>(std::forward<Arguments>(arguments)...);
    if (window)
        window->show();
    return window;
}

/// False when the window refuses.
template <class Window>
bool unload_form()
{
    Window* window = find_form<Window>();
    return !window || window->unload();
}

/// Frees the windows of load_form that have unloaded. None of their code may be running.
void delete_unloaded_forms();
/// Frees every window of load_form without asking it, when the main window goes.
void delete_all_forms();

/// Centres a loaded child window in the main window, keeping its title bar within reach.
void Centre_Child_Form(ChildForm& window);

} // namespace zento
