/*
 * Keeps one ini file per logger for returns, with its identity, its last operation and rings of
 * issues, reads and errors. Issues and reads open the record by serial number and type, creating
 * it if needed; errors know only the serial number and go to the records that a search of the
 * folders finds. A new entry takes a free slot of its ring or replaces an old one. The file name
 * carries model and serial number and is taken apart again by the search, so both sides must agree
 * on its form.
 */
#include "app/output/return_records.h"

#include "app/core/folder_helpers.h"
#include "app/core/ini_edit.h"
#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/loggers/safe_file_name.h"
#include "controls/file_search/file_search.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/numbers.h"
#include "platform/version.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace zento {
namespace {

using namespace onewire;

// Ties a button type to its logger type and to the word used in folder and file names.
struct Model {
    BUTTON_TYPES button_type;
    LOGGER_TYPE_CODE logger_type;
    const char* word;
};

constexpr Model unknown_model{UNKNOWN, TYPE_UNKNOWN, "UNKNOWN"};
constexpr Model models[] = {
    {DS1921G_F5, TYPE_VT61T, "VT61"}, {DS1922L_F5, TYPE_VT62T, "VT62"}, {DS1922T_F5, TYPE_VT63T, "VT63"},
    {DS1923, TYPE_VT64TH, "VT64"},    {DS1922E_F5, TYPE_VT65T, "VT65"}, {DS1922F_F5, TYPE_VT66T, "VT66"},
};

// Searches by whichever member `field` points to. The reference stays valid because both the table
// and `unknown_model` are constants at namespace scope. A code without a row gives
// `unknown_model`, never an error.
const Model& model_with(int code, auto Model::*field)
{
    const auto* model = std::ranges::find(models, code, field);
    return model == std::end(models) ? unknown_model : *model;
}

using Entries = std::initializer_list<std::pair<const char*, QString>>;

void write_entries(IniFile& record, const QString& section, Entries entries)
{
    for (const auto& [key, value] : entries)
        record.set_value(section, key, value);
}

QString number(int value)
{
    return QString::number(value);
}

QString day_text(DayNumber date)
{
    return Format_Local_Date(date, false);
}

QString moment_text(DayNumber date)
{
    return Format_Local_Date(date, true);
}

// Empty both for a missing date and for one that cannot be read.
std::optional<DayNumber> date_of_slot(const IniFile& record, const HistoryRing& ring, int slot)
{
    return parse_local_date(present_value(record, ring.section(slot), ring.dating_key).value_or(QString()));
}

std::optional<double> number_in(const IniFile& record, const QString& section, const QString& key)
{
    return parse_number(present_value(record, section, key).value_or(QString()));
}

/// The first free slot, else the first undated one, else the oldest.
QString next_section(const IniFile& record, const HistoryRing& ring)
{
    // Looks only for the presence of the date entry; a slot with an unreadable date is left to the
    // second pass.
    for (int slot = 1; slot <= HistoryRing::size; ++slot) {
        if (!present_value(record, ring.section(slot), ring.dating_key))
            return ring.section(slot);
    }

    // An empty optional is less than any date.
    int oldest = 1;
    // The strict comparison keeps the lowest slot among equals. With slots 1 to 3 dated 5 March, 2
    // March and 2 March, and later slots newer, slot 2 is replaced.
    for (int slot = 2; slot <= HistoryRing::size; ++slot) {
        if (date_of_slot(record, ring, slot) < date_of_slot(record, ring, oldest))
            oldest = slot;
    }
    return ring.section(oldest);
}

std::optional<QString> section_of_mission(const IniFile& record, DayNumber start)
{
    for (int slot = 1; slot <= HistoryRing::size; ++slot) {
        const std::optional<DayNumber> date = date_of_slot(record, read_history, slot);
        // The stored start has been through text, so it is compared by seconds and not as a raw
        // value. The slot must also have a readable CYCLES entry, because `add_cycles`
        // dereferences that number without a test.
        if (date && seconds_between(*date, start) == 0 && number_in(record, read_history.section(slot), "CYCLES"))
            return read_history.section(slot);
    }
    return std::nullopt;
}

/// Notes an issue or a read as the last operation, and lets `add_entry` write the rest.
template <typename Operation>
void add_operation(const Operation& operation, const char* type, DayNumber stamp,
                   const std::function<void(IniFile&)>& add_entry)
{
    const QString path = Open_RMA_Record(operation.serial_number, operation.button_type);
    if (path.isEmpty())
        return;

    // The last operation and the history entry are written in one edit. TOTAL_CYCLES is not among
    // the entries set here, so `add_cycles` still finds the earlier total.
    edit_ini_file(path, [&](IniFile& record) {
        write_entries(record, "LAST_UPDATE",
                      {{"TYPE", type},
                       {"STAMP", moment_text(stamp)},
                       {"DALLAS", number(operation.samples_since_new)},
                       {"DOM", day_text(operation.manufacture_date)},
                       {"DOC", day_text(operation.calibration_date)}});
        add_entry(record);
    });
}

/// A mission that is read again adds only the cycles that are new since.
void add_cycles(IniFile& record, int cycles, const std::optional<QString>& earlier_read)
{
    // With a total of 12 and 5 cycles at the earlier read, a new read of 8 gives 12 + 8 - 5 = 15.
    // If the count has dropped, say to 3, nothing is subtracted and the total also becomes 15.
    const double counted_before = earlier_read ? *number_in(record, *earlier_read, "CYCLES") : 0;
    const double total = number_in(record, "LAST_UPDATE", "TOTAL_CYCLES").value_or(0);
    record.set_value("LAST_UPDATE", "TOTAL_CYCLES",
                     number(round_to_int(total + cycles - (cycles >= counted_before ? counted_before : 0))));
}

} // namespace

// A logger type without a row gives UNKNOWN.
BUTTON_TYPES button_type_of(int logger_type)
{
    return model_with(logger_type, &Model::logger_type).button_type;
}

int logger_type_of(int button_type)
{
    return model_with(button_type, &Model::button_type).logger_type;
}

QString Get_RMA_Root_Folder()
{
    return program_folder() + "/RMA/";
}

// Empty for an unknown type, which keeps `Open_RMA_Record` from creating a folder for it. The
// closing slash is needed, since the file name is appended directly.
QString Get_RMA_Model_Folder(int button_type)
{
    const Model& model = model_with(button_type, &Model::button_type);
    return model.button_type == UNKNOWN ? QString() : Get_RMA_Root_Folder() + "Buttons/" + model.word + u'/';
}

// Serial number 123 of a VT61 gives "#VT61__123.ini". `find_return_records` splits the name at the
// double underscore, so a change here needs one there.
QString Get_RMA_Record_File_Name(const QString& serial_number, int button_type)
{
    return QString("#%1__%2.ini").arg(model_with(button_type, &Model::button_type).word, safe_file_name(serial_number));
}

// Gives the record's path, or "" if the type is unknown or the folder or file cannot be made.
QString Open_RMA_Record(const QString& serial_number, int button_type)
{
    const QString folder = Get_RMA_Model_Folder(button_type);
    if (folder.isEmpty() || Make_Dirs(folder) != MakeDirsResult::Done)
        return {};

    const QString path = folder + Get_RMA_Record_File_Name(serial_number, button_type);
    // CREATED and LOGGER are written only when the file is new, so an existing record keeps its
    // first date and version. TYPE holds the button type, by which the return form chooses its
    // columns.
    const bool exists =
        QFileInfo::exists(path) || edit_ini_file(path, [&](IniFile& record) {
            write_entries(record, "CREATED",
                          {{"STAMP", day_text(the_clock().now())}, {"APP_VERSION", zento_version().toString()}});
            write_entries(record, "LOGGER", {{"SERIAL", serial_number}, {"TYPE", number(button_type)}});
        });
    return exists ? path : QString();
}

QString file_beside_record(const QString& record, const QString& extension)
{
    // Replaces the last three characters and keeps the dot, so the record's own extension must
    // have three letters: "a.ini" becomes "a.jpg".
    return record.chopped(3) + extension;
}

void Add_RMA_Issue_History(const RMA_ISSUE_RECORD& issue)
{
    add_operation(issue, "ISSUE", issue.issue_time, [&](IniFile& record) {
        // Chosen once and reused below. As soon as STAMP is written the slot no longer counts as
        // free, and a second call could pick another one.
        const QString section = next_section(record, issue_history);
        write_entries(record, section,
                      {{"STAMP", moment_text(issue.issue_time)},
                       {"DALLAS", number(issue.samples_since_new)},
                       {"SAMPLERATE", number(issue.sample_rate_secs)},
                       {"RESOLUTION", number(issue.resolution)},
                       {"MEM_MODE", number(issue.memory_mode)}});
        if (issue.button_type == DS1923)
            record.set_value(section, "RH_ENABLED", number(issue.rh_enabled));
        write_entries(record, section,
                      {{"STARTonAlarm", number(issue.start_on_alarm)}, {"DOC", day_text(issue.calibration_date)}});
    });
}

void Add_RMA_Read_History(const RMA_READ_RECORD& read)
{
    add_operation(read, "READ", the_clock().now(), [&](IniFile& record) {
        const std::optional<QString> earlier_read = section_of_mission(record, read.mission_start);
        // Must come before the entries are written: a repeated read goes into the same slot, and
        // its old CYCLES value would be gone.
        add_cycles(record, read.cycles, earlier_read);

        // A mission that was read before is updated in place, so repeated reads do not push older
        // missions out of the ring.
        const QString section = earlier_read.value_or(next_section(record, read_history));
        write_entries(record, section,
                      {{"STARTTIME", moment_text(read.mission_start)},
                       {"LASTREADING", moment_text(read.last_reading)},
                       {"MISSION_COUNT", number(read.mission_count)},
                       {"DALLAS", number(read.samples_since_new)},
                       {"SAMPLERATE", number(read.sample_rate_secs)},
                       {"RESOLUTION", number(read.resolution)},
                       {"MEM_MODE", number(read.memory_mode)},
                       {"ROLLOVEROCCURED", number(read.rollover_occurred)},
                       {"LOGGER_FULL", number(read.logger_full)},
                       {"DOC", day_text(read.calibration_date)},
                       {"TEMP_MAX", single_text(read.temp_max)},
                       {"TEMP_AVE", single_text(read.temp_ave)},
                       {"TEMP_MIN", single_text(read.temp_min)},
                       {"CYCLES", number(read.cycles)}});
        if (read.button_type == DS1923) {
            write_entries(record, section,
                          {{"RH_ENABLED", number(read.rh_enabled)},
                           {"RH_MAX", single_text(read.rh_max)},
                           {"RH_AVE", single_text(read.rh_ave)},
                           {"RH_MIN", single_text(read.rh_min)}});
        }
    });
}

void Add_RMA_Error_History(const QString& serial_number, const QString& error_text, DayNumber error_time)
{
    // An empty serial number could otherwise match a record whose name has nothing after the
    // double underscore.
    if (serial_number.isEmpty())
        return;

    for (const ReturnRecordFile& file : find_return_records()) {
        // The name on disk holds the serial number in its safe form, so the one sought is
        // converted before comparing. Records of different models with the same number each get
        // the error; if there is none, no record is created.
        if (file.serial_number.compare(safe_file_name(serial_number), Qt::CaseInsensitive) != 0)
            continue;
        edit_ini_file(file.path, [&](IniFile& record) {
            // STAMP is the time of noting the error, while TIME in the ring is when it happened.
            // The total of cycles stays as it was.
            write_entries(record, "LAST_UPDATE",
                          {{"TYPE", "ERROR"},
                           {"STAMP", moment_text(the_clock().now())},
                           {"DALLAS", "N/A"},
                           {"DOM", "N/A"},
                           {"DOC", "N/A"}});
            write_entries(record, next_section(record, error_history),
                          {{"TIME", moment_text(error_time)}, {"ERROR", error_text}});
        });
    }
}

QList<ReturnRecordFile> find_return_records()
{
    // Without the root folder there is nothing to search, and an empty list is the normal result.
    if (!QFileInfo::exists(Get_RMA_Root_Folder()))
        return {};

    file_search::VelSearch search;
    // Connected before the search starts, so that warnings raised during it reach the log.
    QObject::connect(&search, &file_search::VelSearch::warning,
                     [](const QString& text) { Append_Log_Line("[Scan RMA Records] " + text); });
    search.ctl_IncludeSubFolders = true;
    search.ctl_ParentFolder = Get_RMA_Root_Folder();
    // Only a coarse filter; the expression below decides which files are records and drops
    // pictures and forms stored beside them.
    search.ctl_SearchString = "*VT*";
    QStringList paths;
    search.DoSearch(paths);

    // The first group is lazy and ends at the first double underscore, so "#VT64__A__7.ini" gives
    // "VT64" and "A__7".
    static const QRegularExpression record_name(R"(#(.*?)__(.*)\.ini$)");
    QList<ReturnRecordFile> records;
    for (const QString& path : paths) {
        if (const auto name = record_name.match(QFileInfo(path).fileName()); name.hasMatch())
            records.append({path, name.captured(1), name.captured(2)});
    }
    return records;
}

} // namespace zento
