#include "app/core/shell.h"

#include "app/core/device_service.h"
#include "app/core/windows/form.h"

#include <utility>

namespace zento {
namespace {

Shell* current_shell = nullptr;

} // namespace

Shell::Shell()
{
    current_shell = this;
}

Shell::~Shell()
{
    for (const QMetaObject::Connection& connection : reader_connections_)
        QObject::disconnect(connection);
    if (current_shell == this)
        current_shell = nullptr;
}

Shell* Shell::instance()
{
    return current_shell;
}

void Shell::show_reader(const QString& text, PortPicture picture)
{
    set_status(StatusPanel::Reader, text);
    set_port_picture(picture);
}

void Shell::show_reader_of(DeviceService& devices)
{
    reader_connections_ = {
        QObject::connect(&devices, &DeviceService::status_changed,
                         [this](StatusPanel panel, const QString& text) { set_status(panel, text); }),
        QObject::connect(&devices, &DeviceService::port_picture_changed,
                         [this](PortPicture picture) { set_port_picture(picture); }),
    };
}

std::optional<OnShow> Shell::announce(const QString& window, bool closing, bool only_if_loaded)
{
    Form* form = find_form(window);
    if (only_if_loaded && !form)
        return std::nullopt;
    const std::optional<OnShow> what = session_.of_window(window);
    if (what && closing) {
        session_.close(*what);
    } else if (what) {
        session_.open(*what);
        // A window that hands over to another one unloads without a word to the menus; it is gone all the same.
        if (form)
            QObject::connect(form, &Form::unloaded, &session_, [this, what] { session_.close(*what); });
    }
    return what;
}

void Shell::release_windows_and_controls()
{
    delete_all_forms();
    // Newest first, and out of the list before it goes: a control's destructor may ask for an older one.
    while (!hosted_.empty()) {
        const Hosted last = std::move(hosted_.back());
        hosted_.pop_back();
    }
}

Shell& shell()
{
    if (!current_shell)
        qFatal("There is no main window.");
    return *current_shell;
}

} // namespace zento
