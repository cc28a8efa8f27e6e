#include "app/core/session.h"

#include <utility>

namespace zento {
namespace {

// The names with which windows announce themselves to the menus.
constexpr std::pair<const char*, OnShow> announced[] = {
    {"frmOpen_tag_file", OnShow::TagFiles},
    {"frmConfig", OnShow::Configuration},
    {"frmGraphRpt", OnShow::Report},
    {"frmNewGraph", OnShow::Graph},
    {"frmOverlayGraph", OnShow::Overlay},
    {"frmIssue_Tag", OnShow::Issue},
    {"frmNew_Config", OnShow::LoggerConfiguration},
    {"frmUSB_MAP", OnShow::Explorer},
    {"frmRead_Tag", OnShow::Read},
    {"Clear_Admin_Warning_LockOut", OnShow::AdministratorLockOut},
};

} // namespace

std::optional<OnShow> Session::of_window(const QString& name) const
{
    for (const auto& [window, what] : announced) {
        if (name == QLatin1String(window))
            return what;
    }
    for (const auto& [window, what] : followed_) {
        if (name == window)
            return what;
    }
    return std::nullopt;
}

void Session::follow(const QString& window, OnShow what)
{
    if (!of_window(window))
        followed_.emplace_back(window, what);
}

void Session::open(OnShow what)
{
    on_show_.set(std::size_t(what));
    emit opened(what);
}

void Session::close(OnShow what)
{
    on_show_.reset(std::size_t(what));
}

} // namespace zento
