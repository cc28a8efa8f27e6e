#include "app/reading/windows/read_command.h"

#include "app/core/device_busy.h"
#include "app/core/exchange_report.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/exchange_problems.h"
#include "app/reading/windows/read_window.h"

#include <QScopeGuard>

#include <optional>

namespace zento {
namespace {

QString read_text(const char* key)
{
    return language_text("READ_TAG", key);
}

/// Without the newer tags' family, none is ever found.
NewerSerialTags& installed_newer_tags()
{
    static NewerSerialTags tags{
        .find = [] { return TAG_COMMAND_STATUS::failure(read_text("NO_TAG")); },
        .download = [] { return NewerSerialTags::Download{TAG_COMMAND_STATUS::failure(read_text("NO_TAG"))}; },
        .open_issue_window = [] { return TAG_COMMAND_STATUS::failure(read_text("NO_TAG")); },
        .owns_reader = [](int) { return false; },
    };
    return tags;
}

/// None until the start-up installs one.
std::optional<AdapterFamily>& installed_adapter_family()
{
    static std::optional<AdapterFamily> family;
    return family;
}

const AdapterFamily* adapter_family_of_reader()
{
    const std::optional<AdapterFamily>& family = installed_adapter_family();
    return family && family->owns_reader(Software_Settings.reader_type) ? &*family : nullptr;
}

void download_serial_tag()
{
    const NewerSerialTags::Download tag = newer_serial_tags().download();
    end_reading();
    if (!tag.status)
        show_warning(tag.status.error_text);
    else if (tag.readings > 1)
        shell().show_graph(GraphWindow::MultiTrace);
    else
        tag.explain_missing_graph();
}

} // namespace

void install_newer_serial_tags(const NewerSerialTags& tags)
{
    installed_newer_tags() = tags;
}

const NewerSerialTags& newer_serial_tags()
{
    return installed_newer_tags();
}

void install_adapter_family(const AdapterFamily& family)
{
    installed_adapter_family() = family;
}

void end_reading()
{
    Reader_Power_Off();
    if (auto* window = find_form<frmRead_Tag>())
        window->hide();
}

void Read_Tag()
{
    show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    if (const AdapterFamily* family = adapter_family_of_reader())
        family->read();
    else
        download_serial_tag();
}

bool Download_Tag_Without_Graph()
{
    show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    if (const AdapterFamily* family = adapter_family_of_reader())
        return family->download_without_graph();

    const NewerSerialTags::Download tag = newer_serial_tags().download();
    end_reading();
    if (!tag.status)
        show_warning(tag.status.error_text);
    return bool(tag.status);
}

} // namespace zento
