#include "app/store/open_tag_file.h"

#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/store/legacy_file.h"
#include "app/store/multi_reader.h"
#include "platform/files.h"

#include <algorithm>

namespace zento {
namespace {

std::optional<RecognisedFile> recognise(const QString& path)
{
    try {
        return recognise_tag_file(path, tag_file_formats());
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to open " + path + ", " + failure.text());
        if (failure.number() == database_missing)
            show_warning(failure.description());
        return std::nullopt;
    }
}

bool open_record(const RecognisedFile& file, int record_number)
{
    shown_download().opened_file_type = file.format.logger_type;
    shown_download().opened_file_version = file.format.file_version;
    if (!file.database.has_table(logger_table))
        return false;

    const std::optional<Record> record = file.database.record_at(logger_table, std::max(record_number, 1) - 1);
    if (!record)
        return false;
    return is_current_family(file.format.logger_type) ? Open_Selected_dB(file, *record)
                                                      : open_legacy_record(*record, file.format);
}

} // namespace

bool Open_Tag_File(const QString& path, int record_number)
{
    const StoreBusy busy;
    Append_Log_Line("Open Selected dB, Filename = " + path + ",     Record = " + QString::number(record_number));
    shown_download().data_in_file = true;
    clear_raw_download();

    const std::optional<RecognisedFile> file = recognise(path);
    set_read_only(path, true);
    try {
        if (!file || !open_record(*file, record_number))
            return false;
        shown_download().opened_file_path = path;
        return true;
    } catch (const Failure& failure) {
        show_warning(message_text("READ_FILE_FAILED") + "\n\n" + failure.text());
        shown_download().opened_file_path.clear();
        clear_loggers();
        return false;
    }
}

} // namespace zento
