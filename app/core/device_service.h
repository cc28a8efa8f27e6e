#pragma once

#include "app/core/status_panels.h"

#include <QObject>
#include <QString>

#include <memory>
#include <typeindex>
#include <vector>

namespace zento {

/// Owns the program's device drivers and links, one instance of each, made at its first use and kept until the service
/// ends, and counts the exchanges under way (`DeviceBusy`). It is no window. The program makes it before the main
/// window and ends it after, and a test makes its own, so that each starts with fresh drivers.
class DeviceService : public QObject {
    Q_OBJECT

public:
    Q_DISABLE_COPY_MOVE(DeviceService)
    DeviceService();
    ~DeviceService() override;

    /// Null while there is none.
    static DeviceService* instance();

    /// A `DeviceBusy` guard lives.
    bool busy() const { return exchanges_ > 0; }

    /// What the status bar is to show of the reader: its port or adapter, whether it is switched on, and the picture
    /// beside them. The main window shows it.
    void show_status(StatusPanel panel, const QString& text) { emit status_changed(panel, text); }
    void show_port_picture(PortPicture picture) { emit port_picture_changed(picture); }
    void show_reader(const QString& text, PortPicture picture)
    {
        show_status(StatusPanel::Reader, text);
        show_port_picture(picture);
    }

    /// The one instance of a driver or link, made at its first use.
    template <class Device>
    Device& device()
    {
        for (const Owned& entry : owned_) {
            if (entry.type == typeid(Device))
                return *static_cast<Device*>(entry.device.get());
        }
        const auto device = std::make_shared<Device>();
        owned_.push_back({typeid(Device), device});
        return *device;
    }

signals:
    void status_changed(StatusPanel panel, const QString& text);
    void port_picture_changed(PortPicture picture);

private:
    friend class DeviceBusy;

    struct Owned {
        std::type_index type;
        std::shared_ptr<void> device;
    };
    std::vector<Owned> owned_;
    int exchanges_ = 0;
};

/// The program's device service, which must exist.
DeviceService& devices();

} // namespace zento
