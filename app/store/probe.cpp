/*
 * Lists the downloads of the tag files in a folder and sorts out the files that cannot be read.
 * `list_tag_files` picks files by name and time of change, `Probe_Tag_File` recognises one of
 * them, and `list_records` turns its rows into list entries on a current or a legacy path. They
 * all add to one `Listing`, where trouble with a record or a file usually becomes a problem line
 * and the scan goes on. Its `cancelled` flag, set by a cancelled check or by the store, ends the
 * loop.
 */
#include "app/store/probe.h"

#include "app/core/families/family_rows.h"
#include "app/core/folder_helpers.h"
#include "app/core/log.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/loggers/logger_family.h"
#include "app/store/annotation_rows.h"
#include "app/store/bad_files.h"
#include "app/store/legacy_record.h"
#include "app/store/logger_columns.h"
#include "app/store/tag_file_screen.h"
#include "platform/database_check.h"
#include "platform/encodings.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace zento {
namespace {

constexpr int not_a_file_text = 1823;
constexpr int no_password_text = 1824;
constexpr int not_utf8_name_text = 2152;

// Enough for `is_jet_file`: the name that it looks for starts at byte 4 and ends before byte 19.
constexpr qint64 jet_header_size = 32;

/// The format's type for each family that the browser offers by itself.
constexpr std::pair<int, int> family_types[] = {
    {family_vt41xt, TYPE_VT411},  {family_vt41xi, TYPE_VT410I},      {family_vt61t, TYPE_VT61T},
    {family_vt64th, TYPE_VT64TH}, {family_vt41xv10, TYPE_VT410_V10}, {family_vt9000, TYPE_VT9000},
};

// Chooses the columns that are selected and the function that reads them. The table of a
// `NotListed` file is still queried, but gives no entries.
enum class RowKind { Legacy, Current, NotListed };

/// Every download that is saved can be listed, and so reopened.
RowKind row_kind(const TAG_FILE_CANDIDATE& format)
{
    // An old temperature log takes the legacy path even in a current family. Version 2 and later
    // are listed on every machine, version 1 only where the code page has single bytes.
    if (!is_current_family(format.logger_type) || has_old_temperature_log(format))
        return format.file_version > 1 || Machine_Info.single_byte_code_page ? RowKind::Legacy : RowKind::NotListed;
    return RowKind::Current;
}

/// None of these is a data column, so a listing does not grow slower with the logs.
QStringList listed_columns(RowKind kind, const TAG_FILE_CANDIDATE& format)
{
    if (kind == RowKind::Current) {
        const StoreRow& store = store_row(format.logger_type);
        QStringList columns{store.serial_column, issued_column, store.last_reading_column,
                            "Alarm_Flags",       "Readings",    store.listed_user_text_column};
        // A null name means that the family has no such column. `current_row` tests the same
        // pointers, so it asks only for columns selected here; keep the two in step.
        for (const char* column : {store.listed_model_column, store.listed_place_column})
            if (column)
                columns << column;
        // The same condition as `own_title` in `current_row`, which reads the title only when it
        // was selected.
        const ModelRow* model = model_row(format.logger_type);
        if (model && model->lists_title_in(format.file_version))
            columns << "GraphTitle";
        return columns;
    }
    const int version = format.file_version;
    return QStringList{legacy_serial_column, "Alarm_Flags", "GraphTitle", "Readings", "User_Manifest_Text"} +
           QStringList{"Logger_Type",         legacy_start_column(version), legacy_end_column(version),
                       "Customer_Tag_Number", "Temperature_Log_Size",       "Manifest_Text"};
}

QString cell_text(const Record& record, const QString& column)
{
    return stored_text(record, column).trimmed();
}

ListedAlarm any_alarm(const Record& record)
{
    // Only yes or no is taken from the flag, so these rows show `Occurred` and not which limit was
    // passed.
    return record.flag("Alarm_Flags") ? ListedAlarm::Occurred : ListedAlarm::None;
}

/// The location or the tag number, as the family keeps it.
QString listed_place(const Record& record, const StoreRow& store)
{
    if (!store.listed_place_column)
        return {};
    if (!store.listed_place_is_number)
        return cell_text(record, store.listed_place_column);
    // A number that is not set gives an empty text, not "0".
    return record.has_value(store.listed_place_column) ? QString::number(record.whole(store.listed_place_column))
                                                       : QString();
}

/// A download of a format that its family's row describes.
ListedDownload current_row(const Record& record, const TAG_FILE_CANDIDATE& format)
{
    // A family without a model column is listed under the name of the format's type.
    const StoreRow& store = store_row(format.logger_type);
    const ModelRow* model = model_row(format.logger_type);
    const bool own_title = model && model->lists_title_in(format.file_version);
    return {.model = Get_Branded_Model_Name(store.listed_model_column ? cell_text(record, store.listed_model_column)
                                                                      : Get_Model_Name(format.logger_type)),
            .serial_no = cell_text(record, store.serial_column),
            .issued = record.real(issued_column),
            .last_reading = record.real(store.last_reading_column),
            .alarm = any_alarm(record),
            .tag_no = listed_place(record, store),
            .descriptor = own_title ? cell_text(record, "GraphTitle") : QString(),
            .readings = record.whole("Readings"),
            .user_manifest = cell_text(record, store.listed_user_text_column)};
}

// Alarm values 0 to 3 are taken as they stand, and anything higher is cut to `Unknown`: 5 would
// otherwise read as `Occurred`, which legacy rows do not use.
ListedDownload legacy_row(const Record& record, int version)
{
    // Gives the second name when the first column is null, without testing the second. The count
    // thus comes from `Temperature_Log_Size` if that has a value, else from `Readings`.
    const auto first_of = [&](const char* column, const char* other) {
        return record.has_value(column) ? column : other;
    };
    return {.model = Get_Branded_Model_Name(Get_Model_Name(record.whole("Logger_Type"))),
            .serial_no = cell_text(record, legacy_serial_column),
            .issued = record.real(legacy_start_column(version)),
            .last_reading = record.real(legacy_end_column(version)),
            .alarm = std::min(ListedAlarm{record.byte("Alarm_Flags")}, ListedAlarm::Unknown),
            .tag_no = record.has_value("Customer_Tag_Number") ? cell_text(record, "Customer_Tag_Number") : "n/a",
            .descriptor = record.has_value("GraphTitle") ? cell_text(record, "GraphTitle") : QString(),
            .readings = record.whole(first_of("Temperature_Log_Size", "Readings")),
            .user_manifest = Clean_Grid_Text(record.text(first_of("User_Manifest_Text", "Manifest_Text")))};
}

bool is_listed_model(const QString& model)
{
    // Compared with the branded name, since that is what `row.model` holds, and applied to legacy
    // rows only.
    return model != "VT410T" && model != "VT430T" && model != "VT450T" && model != "VT451T";
}

ListedDownload listed_download(const RecognisedFile& file, RowKind kind, const Record& record)
{
    ListedDownload row =
        kind == RowKind::Current ? current_row(record, file.format) : legacy_row(record, file.format.file_version);
    // An entry without a title shows the comment text instead, looked up by the issue moment and
    // serial number already in the row.
    if (row.descriptor.isEmpty() && file.database.has_table(comment_table))
        row.descriptor = Get_Comment_Text(file.database, row.issued, row.serial_no);
    row.path = file.database.path();
    row.file_version = file.format.file_version;
    return row;
}

void note_problem(const QString& path, const Failure& failure, Listing& listing)
{
    Append_Log_Line("Error reading logger file. " + path + ", " + failure.text());
    const QString line = QFileInfo(path).fileName() + ": " + failure.text();
    // Files in the bad files folder are only logged. Equal lines are listed once, so ten records
    // that fail alike give one problem.
    if (!lies_in_bad_files(path) && !listing.problems.contains(line))
        listing.problems << line;
}

void list_records(const RecognisedFile& file, const ListingFilter& filter, Listing& listing)
{
    const RowKind kind = row_kind(file.format);
    // Even an empty file opens, and under any password: only the table shows whether it is a tag file.
    const QStringList columns = kind == RowKind::NotListed ? QStringList() : listed_columns(kind, file.format);
    const std::vector<Record> records = file.database.select(logger_table, columns);
    if (kind == RowKind::NotListed)
        return;

    int record_number = 0;
    for (const Record& record : records) {
        // Counted before the record can fail or be filtered out, so the number stays its position
        // in the table: if record 2 fails, the next is still 3.
        ++record_number;
        // Caught for each record, so one that cannot be read does not hide the others of its file.
        try {
            ListedDownload row = listed_download(file, kind, record);
            row.record_number = record_number;
            // The range is tested against the last reading, not the issue moment.
            if (filter.covers(row.last_reading) && (kind != RowKind::Legacy || is_listed_model(row.model)))
                listing.downloads.push_back(std::move(row));
        } catch (const Failure& failure) {
            note_problem(file.database.path(), failure, listing);
        }
    }
}

void set_aside(const QString& path, const Failure& damage, Listing& listing)
{
    const QString target = bad_file_target(path);
    try {
        move_to_bad_files(path, target);
        // The fate is recorded only after the move has succeeded. If the move fails, the file is
        // listed as kept, still with the damage as its reason, and the failed move becomes a
        // problem.
        listing.set_aside.push_back({path, FileFate::Kind::SetAside, target, damage.text()});
    } catch (const Failure& failure) {
        listing.set_aside.push_back({path, FileFate::Kind::Kept, {}, damage.text()});
        note_problem(path, failure, listing);
    }
}

/// A file of the engine that wrote the oldest files, which is left alone.
bool is_jet_file(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or is too short to hold the name, counts as not being one of
    // these.
    return file.open(QIODevice::ReadOnly) && file.read(jet_header_size).mid(4).startsWith("Standard Jet DB");
}

bool named_like_one_of(const QString& path, const std::vector<TAG_FILE_CANDIDATE>& formats)
{
    const QString name = QFileInfo(path).fileName();
    return std::ranges::any_of(formats, [&](const TAG_FILE_CANDIDATE& format) { return name_suggests(name, format); });
}

/// By the entry itself: a link is not followed.
DayNumber last_modified(const QString& path)
{
    const std::optional<FileStamp> stamp = file_stamp(path);
    // Day 0 lies before a range that starts later, so a file without a stamp is then skipped.
    if (!stamp)
        return 0;
    // The stamp is in nanoseconds and Qt takes milliseconds: 2,500,000 becomes 2.
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(stamp->modified_ns / 1'000'000);
    return day_number(modified.date(), modified.time());
}

} // namespace

std::vector<TAG_FILE_CANDIDATE> formats_of_family(int family)
{
    // A family without a row in the table, such as `family_all`, takes the second rule below:
    // every type but the inductive ones and `TYPE_VT430_V1`. Family 7 gives `TYPE_VT61T` alone.
    const auto* chosen = std::ranges::find(family_types, family, &std::pair<int, int>::first);
    return tag_file_formats([&](const TAG_FILE_CANDIDATE& format) {
        const int type = format.logger_type;
        if (chosen != std::end(family_types))
            return type == chosen->second;
        return !is_inductive_type(type) && type != TYPE_VT430_V1;
    });
}

void Probe_Tag_File(const QString& path, const ListingFilter& filter, Listing& listing, DatabaseChecker* checker)
{
    const StoreBusy busy;
    try {
        // Must come before `recognise_tag_file`, so that nothing but a regular file is opened.
        if (!is_regular_file(path)) {
            note_problem(path, Failure(database_not_a_file, "Zento", resource_text(not_a_file_text)), listing);
            return;
        }
        const std::optional<RecognisedFile> file = recognise_tag_file(path, filter.formats, checker);
        if (file) {
            list_records(*file, filter, listing);
            // Only a file that is recognised as a tag file is made read-only.
            set_read_only(path, true);
        } else if (named_like_one_of(path, filter.formats) && !is_jet_file(path)) {
            // No format recognised the file although its name fits one, so it is reported; a file
            // with an unrelated name is passed over in silence.
            note_problem(path, Failure(database_wrong_password, "Zento", resource_text(no_password_text)), listing);
        }
    } catch (const Failure& failure) {
        // Cancelling says nothing about the file, so it is tested before damage. Damage found in
        // the bad files folder is only noted, or the file would be moved there again. `file` is
        // already destroyed here, so its database object is gone before the move.
        if (failure.number() == database_check_cancelled)
            listing.cancelled = true;
        else if (is_damage(failure) && !lies_in_bad_files(path))
            set_aside(path, failure, listing);
        else
            note_problem(path, failure, listing);
    }
}

Listing list_tag_files(const QString& folder, const ListingFilter& filter,
                       const std::function<void(int number, int count, const QString& path)>& progress)
{
    const QDir directory(folder);
    Listing listing;
    // Such a name cannot be given to the engine, so its file is named, as Windows-1252 (in which it was most likely
    // written) reads it, and left alone.
    for (const QByteArray& name : names_not_utf8(folder)) {
        if (name.toUpper().endsWith(".SDB"))
            note_problem(directory.filePath(from_windows_1252(name)),
                         Failure(bad_file_name, "Zento", resource_text(not_utf8_name_text)), listing);
    }
    // Pipes, devices and links too, so that they are named, never opened.
    QStringList names =
        directory.entryList({"*.SDB"}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // Drops names that Qt could not decode and that lead to no file, as the loop above has
    // reported them. A file whose real name contains the replacement character is found and stays.
    // This must precede `count` and `probed`, which follow the positions in `names`.
    names.removeIf([&](const QString& name) {
        return name.contains(QChar::ReplacementCharacter) && !file_stamp(directory.filePath(name));
    });
    const int count = static_cast<int>(names.size());
    // A file changed after the range may still hold downloads from within it.
    std::vector<bool> probed;
    // One flag for each name, at the same index. With a range from day 120, a file last changed on
    // day 100 gets false.
    for (const QString& name : names)
        probed.push_back(last_modified(directory.filePath(name)) >= filter.from);

    DatabaseChecker& checker = DatabaseChecker::shared();
    // The checking process reads each file while this one reads the file before.
    const auto check_next_from = [&](int index) {
        // `index` may equal the number of files, after the last one; the search is then empty and
        // nothing is screened.
        const auto next = std::find(probed.begin() + index, probed.end(), true);
        if (next != probed.end())
            screen_ahead(directory.filePath(names[next - probed.begin()]), filter.formats, checker);
    };
    // The first file has none before it, so its check is started ahead of the loop.
    check_next_from(0);
    for (int index = 0; index < count && !listing.cancelled; ++index) {
        const QString path = directory.filePath(names[index]);
        // Skipped files are reported too, so the number can run up to `count` without gaps.
        if (progress)
            progress(index + 1, count, path);
        if (!probed[static_cast<std::size_t>(index)])
            continue;
        // Asked before each file that is probed, so a stop takes effect between two files and
        // keeps what was found.
        if (!store_may_go_on()) {
            listing.cancelled = true;
            break;
        }
        // Started before this file is probed, so that both go on at once; afterwards, the next
        // file would have to wait.
        check_next_from(index + 1);
        Probe_Tag_File(path, filter, listing, &checker);
    }
    return listing;
}

QString Clean_Grid_Text(QString text)
{
    static const QRegularExpression unprintable("[\\n\\r\\x00\\xFF]");
    static const QRegularExpression long_gap(" {4,}");
    // The order matters: line breaks become spaces first, so they count towards a gap. Two CR LF
    // pairs between words make four spaces, which shrink to two, while one pair leaves its two
    // spaces as they are.
    return text.replace(unprintable, " ").trimmed().replace(long_gap, "  ");
}

} // namespace zento
