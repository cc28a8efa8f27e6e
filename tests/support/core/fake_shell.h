#pragma once

#include "app/core/device_service.h"
#include "app/core/shell.h"
#include "tests/support/core/modal_script.h"

#include <QAction>
#include <QMdiArea>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace zento::test {

/// Stands in for the main window: holds real child windows, records what is asked of it and frees the windows at its
/// end. It brings a device service of its own, which ends after the windows.
class FakeShell : public Shell {
public:
    FakeShell()
    {
        workspace_.resize(1280, 640);
        workspace_.show();
        show_reader_of(devices_);
    }
    ~FakeShell() override { release_windows_and_controls(); }

    QMdiArea& workspace() override { return workspace_; }
    QAction& action(MenuItem item) override { return actions_[item]; }
    void Load_Resource_Captions() override { ++caption_refreshes; }
    void set_status(StatusPanel panel, const QString& text) override { status[panel] = text; }
    void set_port_picture(PortPicture picture) override { port_picture = picture; }
    std::optional<QColor> Show_Colour_Picker(const QColor&, const QPoint&) override { return colour_choice; }

    void popup(MenuItem menu) override
    {
        popups.push_back(menu);
        if (const auto choice = std::exchange(popup_choice, std::nullopt))
            action(*choice).trigger();
    }

    void Set_Main_Menu_State(const QString& window, bool closing, bool only_if_loaded = true) override
    {
        if (only_if_loaded && !Is_Form_Loaded(window))
            return;
        announce(window, closing, false);
        menu_states << window + (closing ? " closing" : " opening");
    }

    bool show_graph(GraphWindow window) override
    {
        graphs.push_back(window);
        return true;
    }

    ModalScript dialogs;
    std::optional<MenuItem> popup_choice; ///< picked from the next popup
    std::optional<QColor> colour_choice;

    std::vector<MenuItem> popups;
    QStringList menu_states; ///< "frmConfig opening", "frmConfig closing", ...
    std::vector<GraphWindow> graphs;
    std::map<StatusPanel, QString> status;
    PortPicture port_picture = PortPicture::None;
    int caption_refreshes = 0;

private:
    DeviceService devices_;
    std::map<MenuItem, QAction> actions_;
    QMdiArea workspace_;
};

} // namespace zento::test
