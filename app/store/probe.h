#pragma once

#include "app/store/store_outcome.h"
#include "app/store/tag_file_formats.h"
#include "platform/dates.h"

/// Lists the downloads of tag files without reading their data.
namespace zento {

/// The values of `show_files_family` that the browser offers.
enum FileFamily : int {
    family_all = 1,
    family_vt41xt = 2,
    family_vt41xi = 3,
    family_vt61t = 7,
    family_vt64th = 10,
    family_vt41xv10 = 12,
    family_vt9000 = 13,
};

/// The first four are the values of a legacy record's `Alarm_Flags`.
enum class ListedAlarm { None, Low, High, LowAndHigh, Unknown, Occurred };

/// One download, as the browser lists it.
struct ListedDownload {
    QString model;
    QString serial_no;
    DayNumber issued = 0;
    DayNumber last_reading = 0;
    ListedAlarm alarm = ListedAlarm::None;
    QString tag_no; ///< the location, for a VT9000
    QString descriptor;
    int readings = 0;
    QString user_manifest;
    QString path;
    int record_number = 0;
    int file_version = 0;
};

struct ListingFilter {
    std::vector<TAG_FILE_CANDIDATE> formats;
    DayNumber from = 0;
    DayNumber to = 0;

    bool covers(DayNumber moment) const { return from <= moment && moment <= to; }
};

/// The formats that are tried for a `FileFamily`.
std::vector<TAG_FILE_CANDIDATE> formats_of_family(int family);

struct Listing {
    std::vector<ListedDownload> downloads;
    QStringList problems;            ///< a line for each file that is still there, but could not be listed in full
    std::vector<FileFate> set_aside; ///< files that failed their checks, and where they are now
    bool cancelled = false;          ///< the user stopped the scan: it holds what was found until then
};

/// Appends the file's downloads whose last reading lies in the filter's range. A file of no format of the filter is
/// passed over, unless its name says that it should be one; a damaged one is moved to `Bad Files`. Anything but a
/// regular file is named as a problem, and never opened. Shows nothing.
/// `checker` is that of the scan, which one checking process serves.
void Probe_Tag_File(const QString& path, const ListingFilter& filter, Listing& listing,
                    DatabaseChecker* checker = nullptr);

/// Probes the ".SDB" files of a folder that can hold a download of the filter's range: those not last changed before
/// it. `progress` is told of each file, counted from 1. The scan stops, cancelled, once `store_may_go_on` says so.
Listing list_tag_files(const QString& folder, const ListingFilter& filter,
                       const std::function<void(int number, int count, const QString& path)>& progress = {});

/// A manifest on one line: no control or erased characters, and no long runs of spaces.
QString Clean_Grid_Text(QString text);

} // namespace zento
