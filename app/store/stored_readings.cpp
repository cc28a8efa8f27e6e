/*
 * Works out how many of a logger's readings are in none of its tag files, and words the question
 * to ask before they are erased. unsaved_readings() brings what was read from the logger up to the
 * present, looks up the latest stored reading and counts the readings after it. Times are
 * fractions of days, so comparisons allow one second for rounding.
 */
#include "app/store/stored_readings.h"

#include "app/core/families/family_rows.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/logger.h"
#include "app/loggers/logger_family.h"
#include "app/store/download_save.h"
#include "app/store/tag_file_formats.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

constexpr int not_this_logger_text = 1829;

/// Clocks and stored times round to the second.
constexpr double second_days = 1.0 / seconds_per_day;

/// The latest reading of any download in one tag file of `logger`; raises a `Failure` when the file cannot be read.
std::optional<DayNumber> last_reading_in(const QString& path, const TAG_FILE_CANDIDATE& format, const Logger& logger)
{
    const std::optional<RecognisedFile> file = recognise_tag_file(path, {format});
    // A file that does not fit the logger's current format is a failure, not an empty result, so
    // that it cannot pass for a file without downloads.
    if (!file)
        throw Failure(database_wrong_password, "Zento", resource_text(not_this_logger_text).arg(path));
    const QString column = store_row(logger.logger_type).last_reading_column;
    std::optional<DayNumber> latest;
    for (const Record& record : file->database.select(logger_table, {column}))
        latest = std::max(latest.value_or(record.real(column)), record.real(column));
    return latest;
}

/// Its file, and the further files of its name that hold other missions under its key, as they are in `folder`.
QStringList files_of(const Logger& logger, const QString& folder)
{
    // Names are compared in upper case, so a file is found however its letters are cased. A gap in
    // the copy numbers does not end the search.
    QHash<QString, QString> present;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        present.insert(name.toUpper(), QDir(folder).filePath(name));
    QStringList files;
    for (int copy = 1; copy <= most_copies_of_a_file; ++copy) {
        if (const auto found = present.constFind(file_name_of_copy(tag_file_name(logger).toUpper(), copy));
            found != present.cend())
            files.push_back(*found);
    }
    return files;
}

} // namespace

std::optional<DayNumber> last_stored_reading(const Logger& logger)
{
    const std::optional<TAG_FILE_CANDIDATE> format = current_format(logger.logger_type);
    if (!format)
        return std::nullopt;
    std::optional<DayNumber> latest;
    std::optional<Failure> unreadable;
    for (const QString& path : files_of(logger, QDir::cleanPath(Software_Settings.logger_file_folder.trimmed()))) {
        try {
            if (const std::optional<DayNumber> last = last_reading_in(path, *format, logger))
                latest = std::max(latest.value_or(*last), *last);
        } catch (const Failure& failure) {
            // Another file of the logger may hold its readings all the same.
            if (!unreadable)
                unreadable = failure;
        }
    }
    if (!latest && unreadable)
        throw *unreadable;
    return latest;
}

HeldReadings held_at(HeldReadings held, DayNumber now)
{
    // The next reading counts as taken from one second before it is due. This also keeps a zero
    // interval out of the division below, and leaves the readings alone when the clock stands
    // before the last one.
    if (!held.logging || held.interval_days <= 0 || now < held.last + held.interval_days - second_days)
        return held;
    // With an interval of 600 seconds and 1250 seconds gone by, floor(1251 / 600) gives 2 more
    // readings.
    double taken = std::floor((now - held.last + second_days) / held.interval_days);
    // A log that does not wrap takes only what still fits: with 98 of 100 places filled and five
    // intervals gone by, 2 readings are added and `last` moves by two intervals. One that wraps
    // moves by all five and its count stops at 100.
    if (!held.wraps)
        taken = std::min<double>(taken, std::max(held.capacity - held.count, 0));
    held.last += taken * held.interval_days;
    held.count = static_cast<int>(std::min<double>(held.count + taken, held.capacity));
    return held;
}

int readings_after(const HeldReadings& held, std::optional<DayNumber> stored_until)
{
    if (held.count < 1)
        return 0;
    if (!stored_until)
        return held.count;
    // A last reading within a second of the stored one is taken as the same reading.
    if (held.last <= *stored_until + second_days)
        return 0;
    // Without an interval the later readings cannot be counted, so all of them are taken as
    // unsaved.
    if (held.interval_days <= 0)
        return held.count;
    // With an interval of 600 seconds and a last reading 1800 seconds after the stored one,
    // floor(1799 / 600) + 1 gives 3. Taking off the second keeps the stored reading itself out of
    // the count, and the cap applies when the stored one is older than all that the logger holds.
    const double later = std::floor((held.last - *stored_until - second_days) / held.interval_days) + 1;
    return static_cast<int>(std::min<double>(later, held.count));
}

UnsavedReadings unsaved_readings(const HeldReadings& read, const Logger& logger)
{
    const HeldReadings held = held_at(read, the_clock().now());
    if (held.count < 1)
        return {};
    std::optional<DayNumber> stored_until;
    try {
        stored_until = last_stored_reading(logger);
    } catch (const Failure& failure) {
        // The failure goes no further than the log: `stored_until` stays empty, so every held
        // reading counts as unsaved and the user is asked about it.
        Append_Log_Line("The logger file could not be read before the issue: " + failure.text());
    }
    return {.count = readings_after(held, stored_until), .held = held.count};
}

QString unsaved_readings_question(const UnsavedReadings& unsaved)
{
    const QString what = unsaved.count == 1 ? language_text("ISSUE_BUTTONS", "UNSAVED_READING")
                                            : language_text("ISSUE_BUTTONS", "UNSAVED_READINGS").arg(unsaved.count);
    // Whether a save is possible is tested first, because a count of 1 can mean the only reading
    // held, which cannot be saved, or the one new reading among several, which can.
    const char* question = !unsaved.can_be_saved() ? "UNSAVED_SINGLE_QUESTION"
                           : unsaved.count == 1    ? "UNSAVED_ONE_QUESTION"
                                                   : "UNSAVED_QUESTION";
    return what + "\n\n" + language_text("ISSUE_BUTTONS", question);
}

} // namespace zento
