#pragma once

// Only windows speak. A file outside windows/ returns an outcome, and the window or command that called it tells the
// user; cmake/speakers.cmake lists the files that may still reach the main window.
#ifdef ZENTO_SILENT_SOURCE
#error "Outside windows/, return an outcome and let the window that called you show it (cmake/speakers.cmake)."
#endif

#include "app/core/menu_item.h"
#include "app/core/session.h"
#include "app/core/status_panels.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class QAction;
class QMdiArea;

namespace zento {

class DeviceService;

enum class GraphWindow { MultiTrace, Overlay, TagReport };

/// What the rest of the program may ask of the main window. One exists at a time; shell() finds it.
class Shell {
public:
    Q_DISABLE_COPY_MOVE(Shell)
    virtual ~Shell();

    /// Null while there is no main window.
    static Shell* instance();

    /// The area that holds the child windows; its window() is the main window.
    virtual QMdiArea& workspace() = 0;

    /// To enable, show, check or rename a menu item or toolbar button. A window handles one with Form::on_command.
    virtual QAction& action(MenuItem item) = 0;
    /// Shows one of the mnuPop... menus at the pointer. The chosen command has run when this returns.
    virtual void popup(MenuItem menu) = 0;
    /// Sets the menus and the toolbar for a window that loads or unloads.
    virtual void Set_Main_Menu_State(const QString& window, bool closing, bool only_if_loaded = true) = 0;
    /// What is on show, as the windows have announced it through Set_Main_Menu_State.
    Session& session() { return session_; }
    /// Rewrites the title, the menus and the tool tips for the language and the company name in force.
    virtual void Load_Resource_Captions() = 0;

    virtual void set_status(StatusPanel panel, const QString& text) = 0;
    virtual void set_port_picture(PortPicture picture) = 0;
    /// Sets the text and the picture of the reader panel.
    void show_reader(const QString& text, PortPicture picture);

    /// Shows the download that is in memory. False when the window could not be loaded.
    virtual bool show_graph(GraphWindow window) = 0;
    /// Shows the palette at a screen position. The choice also becomes the trace colour; white is refused.
    virtual std::optional<QColor> Show_Colour_Picker(const QColor& preset, const QPoint& position) = 0;

    /// The main window's one instance of a visual control, such as the palette, made at its first use. Device drivers
    /// belong to the DeviceService.
    template <class Control>
    Control& hosted()
    {
        for (const Hosted& entry : hosted_) {
            if (entry.type == typeid(Control))
                return *static_cast<Control*>(entry.control.get());
        }
        const auto control = std::make_shared<Control>();
        hosted_.push_back({typeid(Control), control});
        return *control;
    }

protected:
    Shell();

    /// For the constructor of an implementation: shows what the service tells of the reader in the status bar.
    void show_reader_of(DeviceService& devices);

    /// For Set_Main_Menu_State: tells the session of a window that loads or unloads, and what that window shows. Empty
    /// when the window does not count: it is not loaded although it has to be, or the session does not follow it.
    std::optional<OnShow> announce(const QString& window, bool closing, bool only_if_loaded);

    /// For the destructor of an implementation: windows and controls may still call it while they go.
    void release_windows_and_controls();

private:
    struct Hosted {
        std::type_index type;
        std::shared_ptr<void> control;
    };
    std::vector<Hosted> hosted_;
    std::vector<QMetaObject::Connection> reader_connections_;
    Session session_;
};

/// The main window, which must exist.
Shell& shell();

} // namespace zento
