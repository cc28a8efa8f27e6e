#pragma once

#include "platform/button_types.h"
#include "platform/dates.h"

#include <QString>
#include <QStringList>

/// The service history of each 1-Wire logger, which goes back with it when it is returned: an INI file with the last
/// operation and three rings of ten entries. A record that cannot be written is logged; it never fails an issue or a
/// read.
namespace zento {

struct RMA_ISSUE_RECORD {
    QString serial_number;
    DayNumber manufacture_date = 0;
    DayNumber calibration_date = 0;
    int button_type = onewire::UNKNOWN;
    int sample_rate_secs = 0;
    int memory_mode = 0; ///< 0 stops when full, 1 wraps.
    int resolution = 0;
    DayNumber issue_time = 0;
    bool rh_enabled = false;
    bool start_on_alarm = false;
    int samples_since_new = 0;
};

struct RMA_READ_RECORD {
    QString serial_number;
    DayNumber manufacture_date = 0;
    DayNumber calibration_date = 0;
    int button_type = onewire::UNKNOWN;
    int sample_rate_secs = 0;
    int memory_mode = 0;
    int resolution = 0;
    DayNumber mission_start = 0;
    DayNumber last_reading = 0;
    bool rh_enabled = false;
    float temp_max = 0;
    float temp_min = 0;
    float rh_max = 0;
    float rh_min = 0;
    float temp_ave = 0;
    float rh_ave = 0;
    int mission_count = 0;
    bool rollover_occurred = false;
    int samples_since_new = 0;
    bool logger_full = false;
    int cycles = 0;
};

/// Ten sections, of which `dating_key` marks and dates those in use.
struct HistoryRing {
    static constexpr int size = 10;

    const char* name;
    const char* dating_key;

    /// Slots count from 1.
    QString section(int slot) const { return name + QString::number(slot); }
};

inline constexpr HistoryRing issue_history{"ISSUE_HISTORY", "STAMP"};
inline constexpr HistoryRing read_history{"READ_HISTORY", "STARTTIME"};
inline constexpr HistoryRing error_history{"ERROR_HISTORY", "TIME"};

/// These two end with "/". A type that keeps no records has no folder.
QString Get_RMA_Root_Folder();
QString Get_RMA_Model_Folder(int button_type);

QString Get_RMA_Record_File_Name(const QString& serial_number, int button_type);

/// The path of the record, which is made when missing; empty when there can be none.
QString Open_RMA_Record(const QString& serial_number, int button_type);

/// The picture ("jpg") or the return request ("pdf") of a record.
QString file_beside_record(const QString& record, const QString& extension);

void Add_RMA_Issue_History(const RMA_ISSUE_RECORD& issue);
void Add_RMA_Read_History(const RMA_READ_RECORD& read);

/// Only adds to records that exist.
void Add_RMA_Error_History(const QString& serial_number, const QString& error_text, DayNumber error_time);

/// A record, as its file name describes it.
struct ReturnRecordFile {
    QString path;
    QString model_word;
    QString serial_number;
};

QList<ReturnRecordFile> find_return_records();

/// The 1-Wire control's code for a `LOGGER_TYPE_CODE`, and back. Others give UNKNOWN and TYPE_UNKNOWN.
onewire::BUTTON_TYPES button_type_of(int logger_type);
int logger_type_of(int button_type);

} // namespace zento
