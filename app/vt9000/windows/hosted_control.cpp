#include "app/vt9000/windows/hosted_control.h"

#include "app/core/device_service.h"
#include "app/core/messages.h"
#include "app/vt9000/windows/explorer_window.h"
#include "app/vt9000/windows/read_progress.h"

namespace zento {
namespace {

using vt9000::ctlVT9000;

struct ConnectedControl {
    ConnectedControl()
    {
        QObject::connect(&control, &ctlVT9000::UpgradeProgressBar, Show_VT9000_Progress);
        QObject::connect(&control, &ctlVT9000::UpdatedFTDeviceClass, [] {
            if (auto* explorer = find_form<frmUSB_MAP>())
                explorer->Get_Map();
        });
        QObject::connect(&control, &ctlVT9000::message, [](const QString& text, ctlVT9000::MessageIcon icon) {
            show_message(text, icon == ctlVT9000::MessageIcon::Exclamation ? Icon::Warning : Icon::None);
        });
    }

    ctlVT9000 control;
};

} // namespace

ctlVT9000& ctlVT90001()
{
    return devices().device<ConnectedControl>().control;
}

} // namespace zento
