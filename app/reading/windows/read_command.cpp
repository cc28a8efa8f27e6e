#include "app/reading/windows/read_command.h"

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/logger_family.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/family_window.h"
#include "app/reading/windows/read_window.h"

#include <QScopeGuard>

namespace zento {
namespace {

/// How the read of the logger on the reader ended, and the family that read it.
struct ReaderRead {
    ReadOutcome outcome;
    const FamilyWindow* window = nullptr;

    void tell_failure() const
    {
        if (window)
            window->tell_failure(outcome.status);
        else
            show_warning(outcome.status.error_text);
    }
};

/// Tries the families that own the reader until one finds its logger, puts its download on show, and tells what that
/// warns of while the read window is still up. A reader that no family owns holds none that the program can read.
ReaderRead read_logger_on_reader(frmRead_Tag& window)
{
    ReaderRead read{
        ReadOutcome::none_found(DeviceStatus::failure(language_text("READ_TAG", "OLDER_TAG_NOT_SUPPORTED")))};
    const ReadWatch watch = read_window_watch(window);
    for (const LoggerFamily* family : installed_logger_families().of_reader(Software_Settings.reader_type)) {
        read = {family->read({}, watch), family_window(family->id())};
        if (read.outcome.found)
            break;
    }
    if (!read.outcome.found)
        return read;
    if (!read.outcome.download) {
        shown_download().forget();
        return read;
    }
    put_on_show(*read.outcome.download, shown_download());
    if (read.window)
        read.window->tell_read(*read.outcome.download);
    return read;
}

} // namespace

void end_reading()
{
    Reader_Power_Off();
    if (auto* window = find_form<frmRead_Tag>())
        window->hide();
}

void Read_Tag()
{
    frmRead_Tag& window = show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    const ReaderRead read = read_logger_on_reader(window);
    end_reading();
    if (!read.outcome.status)
        return read.tell_failure();

    const FamilyDownload& download = *read.outcome.download;
    if (read.window)
        read.window->tell_downloaded(download);
    if (download.reading_count > 1)
        shell().show_graph(GraphWindow::MultiTrace);
    else if (read.window)
        read.window->explain_missing_graph(download);
}

bool Download_Tag_Without_Graph()
{
    frmRead_Tag& window = show_read_window();
    const auto unload = qScopeGuard([] { unload_form<frmRead_Tag>(); });
    const ReaderRead read = read_logger_on_reader(window);
    end_reading();
    if (!read.outcome.status)
        read.tell_failure();
    return bool(read.outcome.status);
}

} // namespace zento
