/*
 * Keeps the list of installed window sides, one per family at most, and supplies the defaults for
 * a family that overrides neither the failure message nor the issue window.
 */
#include "app/reading/windows/family_window.h"

#include "app/core/messages.h"
#include "app/core/texts.h"

#include <algorithm>
#include <vector>

namespace zento {
namespace {

std::vector<const FamilyWindow*>& installed()
{
    // Created on the first call, so the list exists whenever the first window is installed.
    static std::vector<const FamilyWindow*> windows;
    return windows;
}

} // namespace

void FamilyWindow::tell_failure(const DeviceStatus& status) const
{
    show_warning(status.error_text);
}

DeviceStatus FamilyWindow::open_issue_window(frmRead_Tag& /*window*/) const
{
    return DeviceStatus::failure(language_text("READ_TAG", "NO_TAG"));
}

void install_family_window(const FamilyWindow& window)
{
    // A later window replaces the earlier one of its family. Only the address is kept, so the
    // window must outlive its use here.
    std::erase_if(installed(), [&](const FamilyWindow* other) { return other->family() == window.family(); });
    installed().push_back(&window);
}

const FamilyWindow* family_window(FamilyId family)
{
    const auto found = std::ranges::find(installed(), family, &FamilyWindow::family);
    return found == installed().end() ? nullptr : *found;
}

} // namespace zento
