/*
 * Builds the plain text of a mail about a logged graph, in one form for a Logger and another for a
 * TAG_INFO. Both collect labelled lines in a list and join them with Windows line ends, so an
 * empty entry becomes a blank line. The Logger form relies on the log summary, while the tag form
 * works out its interval, first reading, manifest and alarms from the tag's own fields.
 */
#include "app/output/email_body.h"

#include "app/core/common_texts.h"
#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"
#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>

namespace zento {
namespace {

constexpr int vt450_capacity = 1948;
constexpr int vt451_capacity = 16384;

QString moment_text(DayNumber moment)
{
    return Format_Local_Date(moment, false) + "  @  " + format_local_time(moment);
}

QString line(int label, const QString& value)
{
    return resource_text(label) + ' ' + value;
}

QString date_line(int label, DayNumber moment)
{
    return line(label, weekday_date_text(moment) + "  @  " + format_local_time(moment));
}

QString joined(const QStringList& lines)
{
    return lines.join("\r\n") + "\r\n";
}

/// "hh:mm:ss", with hours beyond 23.
QString interval_text(const TAG_INFO& tag)
{
    // The sample rate is a length in days, so measuring from day 0 turns it into seconds.
    const qint64 seconds = seconds_between(0, tag.sample_rate);
    // Tags without a long block get minutes at any rate, the others only from 60 to 3599 seconds.
    // Outside that range the unit follows the size: 30 stays in seconds, 7200 becomes 2 hours and
    // 172800 becomes 2 days.
    if (!has_long_block(tag.logger_type) || (seconds >= seconds_per_minute && seconds < seconds_per_hour))
        return minutes_text(tag.sample_rate);
    if (seconds < seconds_per_minute)
        return counted_text(seconds, text_id::seconds, text_id::seconds);
    if (seconds < seconds_per_day)
        return counted_text(seconds / seconds_per_hour, text_id::hour, text_id::hours);
    return counted_text(seconds / seconds_per_day, text_id::day, text_id::days);
}

QString first_reading_line(const TAG_INFO& tag)
{
    // The first reading falls one full interval after the start, once any delay has run out.
    const DayNumber first = add_seconds(tag.start_datetime, tag.delay_start_period) + tag.sample_rate;
    // A delayed start is shown without the weekday, an immediate one with it.
    return tag.delay_start_period != 0 ? line(text_id::first_reading, moment_text(first))
                                       : date_line(text_id::first_reading, first);
}

QString samples_text(const TAG_INFO& tag)
{
    const int capacity = has_long_block(tag.logger_type) ? vt451_capacity : vt450_capacity;
    // Only an inductive type whose count equals the capacity exactly is marked as full.
    const bool full = is_inductive_type(tag.logger_type) && tag.temperature_log_size == capacity;
    return QString::number(tag.temperature_log_size) + (full ? resource_text(text_id::log_full) : QString());
}

QStringList manifest_lines(const TAG_INFO& tag)
{
    if (!has_long_block(tag.logger_type))
        return short_manifest_lines(tag);

    constexpr int last_piece_length = 258;
    QStringList lines;
    for (const QString& piece : long_manifest_lines(tag))
        lines << piece << QString();
    // The last piece starts after three full manifest lines and is cut at its own length. Each
    // piece is followed by an empty entry, which sets it apart in the mail.
    return lines << Remove_Nul_Chars(tag.user_manifest_text.mid(qsizetype{3} * manifest_line_length, last_piece_length))
                 << QString();
}

QString alarm_line(const TAG_INFO& tag, float set_point, int delay)
{
    // A delay of zero marks the alarm as unused, whatever its set point holds.
    if (delay == 0)
        return resource_text(common_text::not_set);
    // This depends on the download on show and not just on the tag passed in, so the two must
    // belong together.
    return shown_download().legacy.temperature_readings ? set_point_text(tag, set_point, 1, {})
                                                        : single_text(set_point);
}

/// A log that has wrapped round has lost its first readings, so it begins later than its mission. Readings are
/// evenly spaced back from the last one.
DayNumber first_held_reading(const LogSummary& log)
{
    if (log.readings < 1 || log.interval_days <= 0)
        return log.started;
    // Five readings span four intervals: with the last at day 10 and an interval of 0.25, the
    // first is at day 9. The later of that and the start is taken, so the result never precedes
    // the mission.
    return std::max(log.started, log.last_reading - (log.readings - 1) * log.interval_days);
}

} // namespace

QString Build_Email_Body(const Logger& logger, bool checksum_failed)
{
    const LogSummary log = logger.log_summary();
    // The interval between two stored readings, which is a multiple of the sample rate when a VT9000 stores means or
    // extremes.
    const qint64 interval = seconds_between(0, log.interval_days);

    QStringList lines{line(text_id::type, Get_Branded_Model_Name(logger.TypeString))};
    if (checksum_failed)
        lines << "Checksum failed on this file.";
    // The dates come from the summary, but the first reading is worked out again, because a
    // wrapped log no longer holds its earliest ones.
    lines << line(text_id::serial_number, Remove_Nul_Chars(logger.Serial_No))
          << line(text_id::sample_rate, "(hh:mm:ss) :" + clock_text(interval)) << date_line(text_id::issued, log.issued)
          << date_line(text_id::first_reading, first_held_reading(log))
          << date_line(text_id::last_reading, log.last_reading)
          << line(text_id::samples, QString::number(log.readings) + ' ');
    return joined(lines);
}

QString Build_Email_Body(const TAG_INFO& tag)
{
    const QString rule(66, '-');
    QStringList lines{
        line(text_id::type, branded_model(tag.logger_type)),
        line(text_id::serial_number, Remove_Nul_Chars(tag.manufacturer_serial_no)),
        line(text_id::tag_number, QString::number(tag.customer_tag_number)),
        line(text_id::sample_rate, interval_text(tag)),
        date_line(text_id::issued, tag.start_datetime),
        first_reading_line(tag),
        date_line(text_id::last_reading, tag.end_datetime),
        line(text_id::samples, samples_text(tag)),
    };
    // The manifest stands between two rules, with blank lines around them.
    lines << QStringList{{}, {}, rule, resource_text(text_id::manifest_heading), {}} << manifest_lines(tag)
          << QStringList{rule, {}, {}};
    lines << resource_text(text_id::high_alarm_heading)
          << alarm_line(tag, tag.alarm_max_temperature, tag.alarm_max_time) << resource_text(text_id::low_alarm_heading)
          << alarm_line(tag, tag.alarm_min_temperature, tag.alarm_min_time);
    return joined(lines);
}

} // namespace zento
