/*
 * Keeps loggers and readings in step as downloads come and go. The clean-ups nest: reset() calls
 * forget(), which calls clear(), and each outer one drops more. The note functions set their flags
 * before they emit, so that slots see the new state.
 */
#include "app/loggers/shown_download.h"

#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"

namespace zento {

ShownDownload::ShownDownload() : readings(1), legacy_tag_(std::make_unique<LegacyTagDownload>()) {}

ShownDownload::~ShownDownload() = default;

Logger& ShownDownload::add(std::unique_ptr<Logger> logger, DEVICE_READINGS samples)
{
    samples.serial_no = logger->Serial_No;
    // Cuts off the placeholder before the first logger: one element and no loggers become none,
    // then one, so that element k still matches logger k.
    readings.resize(loggers.size());
    readings.push_back(std::move(samples));
    return *loggers.emplace_back(std::move(logger));
}

void ShownDownload::clear_readings()
{
    // samples() takes the front element, which must exist even with no logger left.
    readings = std::vector<DEVICE_READINGS>(1);
}

void ShownDownload::clear()
{
    loggers.clear();
    clear_readings();
    annotations_edited = false;
}

void ShownDownload::forget()
{
    clear();
    legacy_tag_->clear_raw_download();
    data_in_file = false;
    data_saved = false;
    // A title belongs to its download: the next one is saved with its own or none.
    graph_title.clear();
    graph_title_chosen = false;
}

void ShownDownload::reset()
{
    forget();
    load_failed = false;
    checksum_failed = false;
    annotations_allowed = false;
    ask_log_descriptor = false;
    graph_title.clear();
    opened_file_path.clear();
    opened_file_type = TYPE_UNKNOWN;
    opened_file_version = 0;
    legacy = {};
}

void ShownDownload::note_stored()
{
    data_saved = true;
    annotations_edited = false;
    emit stored();
}

void ShownDownload::note_annotations_edited()
{
    annotations_edited = true;
    emit annotations_changed();
}

ShownDownload& shown_download()
{
    static ShownDownload download;
    return download;
}

} // namespace zento
