/*
 * Exports the legacy tag of the download on show as CSV text. The export command builds a file
 * name, asks for the path and reports a cancel or a success, while the write runs under
 * run_guarded(), whose false result means that the user has already been warned.
 */
#include "app/output/windows/tag_csv_export.h"

#include "app/core/folder_helpers.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/safe_file_name.h"
#include "app/loggers/shown_download.h"
#include "app/output/output_texts.h"
#include "app/output/tag_csv.h"
#include "app/output/text_ids.h"
#include "platform/csv.h"
#include "platform/files.h"

namespace zento {

bool Write_Tag_CSV(const QString& path)
{
    const LegacyTagDownload& tag = shown_download().legacy_tag();
    return run_guarded([&] { write_file(path, csv_file_bytes(tag_csv_text(tag.Current_Tag_Info, tag.Tag_Readings))); });
}

void Export_Tag_File_CSV()
{
    // NUL characters in the stored serial number go first, so a serial of 12345 followed by NULs
    // proposes Zyntra_12345.csv.
    const QString name =
        "Zyntra_" + Remove_Nul_Chars(shown_download().legacy_tag().Current_Tag_Info.manufacturer_serial_no) + ".csv";
    const auto path = ask_save_path({}, Get_Desktop_Folder() + '/' + safe_file_name(name),
                                    language_text("EXPORT_MENU", "FILTER_TAG_CSV"));
    // A failed write matches neither branch, because its warning has already been shown.
    if (!path)
        show_information(resource_text(text_id::export_cancelled));
    else if (Write_Tag_CSV(*path))
        show_information(resource_text(text_id::csv_exported));
}

} // namespace zento
