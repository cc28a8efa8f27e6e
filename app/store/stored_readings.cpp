#include "app/store/stored_readings.h"

#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/logger.h"
#include "app/store/tag_file_formats.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace zento {
namespace {

constexpr int not_this_logger_text = 1829;

/// Clocks and stored times round to the second.
constexpr double second_days = 1.0 / seconds_per_day;

} // namespace

std::optional<DayNumber> last_stored_reading(const Logger& logger)
{
    const std::optional<TAG_FILE_CANDIDATE> format = current_format(logger.logger_type);
    if (!format)
        return std::nullopt;
    const QString folder = QDir::cleanPath(Software_Settings.logger_file_folder.trimmed());
    const QString path = path_ignoring_case(folder, tag_file_name(logger).toUpper());
    if (!QFileInfo::exists(path))
        return std::nullopt;

    const std::optional<RecognisedFile> file = recognise_tag_file(path, {*format});
    if (!file)
        throw Failure(database_wrong_password, "Zento", resource_text(not_this_logger_text).arg(path));
    const QString column =
        logger.logger_type == TYPE_VT9000 ? QStringLiteral("Last_Time_Stamp") : QStringLiteral("End_DateTime");
    std::optional<DayNumber> latest;
    for (const Record& record : file->database.select(logger_table, {column}))
        latest = std::max(latest.value_or(record.real(column)), record.real(column));
    return latest;
}

HeldReadings held_at(HeldReadings held, DayNumber now)
{
    if (!held.logging || held.interval_days <= 0 || now < held.last + held.interval_days - second_days)
        return held;
    double taken = std::floor((now - held.last + second_days) / held.interval_days);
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
    if (held.last <= *stored_until + second_days)
        return 0;
    if (held.interval_days <= 0)
        return held.count;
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
        Append_Log_Line("The logger file could not be read before the issue: " + failure.text());
    }
    return {.count = readings_after(held, stored_until), .held = held.count};
}

QString unsaved_readings_question(const UnsavedReadings& unsaved)
{
    const QString what = unsaved.count == 1 ? language_text("ISSUE_BUTTONS", "UNSAVED_READING")
                                            : language_text("ISSUE_BUTTONS", "UNSAVED_READINGS").arg(unsaved.count);
    const char* question = !unsaved.can_be_saved() ? "UNSAVED_SINGLE_QUESTION"
                           : unsaved.count == 1    ? "UNSAVED_ONE_QUESTION"
                                                   : "UNSAVED_QUESTION";
    return what + "\n\n" + language_text("ISSUE_BUTTONS", question);
}

} // namespace zento
