/*
 * Puts a mission into words for the user to read before the issue. There is one text for older
 * tags and 1-Wire loggers and another for Mk3 tags; both begin with the same opening and end with
 * the alarms, but decide differently whether the start is immediate and whether an alarm is on.
 * What depends on the model, such as humidity, resolution and buzzer, is asked of model_rules by
 * the mission's logger type.
 */
#include "app/issuing/mission_summary.h"

#include "app/core/local_dates.h"
#include "app/core/logger_types.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/model_rules.h"
#include "platform/clock.h"

#include <QLocale>

namespace zento {
namespace {

// Two minutes, as a part of a day.
constexpr double immediate_within = 120.0 / seconds_per_day;

QString opening(const QString& model, const QString& start)
{
    return "\n" + resource_text(issue_text::summary_title) + "\n\n" + resource_text(issue_text::before_model) + model +
           resource_text(issue_text::will_start) + start;
}

// A start on alarm outranks a delayed start. At 12:00, a delayed start at 12:01, or one already
// past, reads as immediate, while one at 12:05 is written out with date and time.
QString start_text(const Mission& mission)
{
    if (mission.start_on_alarm)
        return resource_text(issue_text::on_alarm);
    if (!mission.delayed_start || *mission.delayed_start < the_clock().now() + immediate_within)
        return resource_text(issue_text::immediately);
    return mission_date_text(*mission.delayed_start) + " " + mission_time_text(*mission.delayed_start);
}

// Empty for a model without humidity. The resolution matters only once humidity is enabled.
QString humidity_text(const Mission& mission)
{
    if (!model_rules(mission.logger_type).measures_humidity(mission.logger_type))
        return {};
    if (!mission.humidity_enabled)
        return language_text("ISSUE_BUTTON", "HUMIDITY_DISABLED");
    return language_text("ISSUE_BUTTON", mission.high_resolution ? "HUMIDITY_ENABLED_12BIT" : "HUMIDITY_ENABLED_8BIT");
}

QString alarms_text(bool set)
{
    return resource_text(set ? issue_text::alarms_on : issue_text::alarms_off);
}

} // namespace

QString mission_date_text(DayNumber date)
{
    // In the form of every other date that the issue windows show, such as a delayed start that is typed.
    return Format_Local_Date(date, false);
}

QString mission_time_text(DayNumber date)
{
    return format_local_time(date);
}

QString resolution_text(int logger_type, bool high_resolution)
{
    return model_rules(logger_type).resolution_text(high_resolution);
}

QString Build_Issue_Summary(const Mission& mission, const QString& model, const QString& sample_rate_text)
{
    constexpr int longest_rate_text = 20;
    // Trimmed after the cut, so that no space is left before the full stop.
    const QString rate = sample_rate_text.left(longest_rate_text).trimmed();
    QString text = opening(Get_Branded_Model_Name(model), start_text(mission)) + ". ";
    // A rate that already ends in a full stop gets no second one: "5 Min." is followed by a space,
    // "5 Days" by ". ".
    text += resource_text(issue_text::sample_rate_is) + rate + (rate.endsWith('.') ? " " : ". ");
    text += resource_text(issue_text::before_resolution) +
            resolution_text(mission.logger_type, mission.high_resolution) + resource_text(issue_text::after_resolution);
    text += " " + QString::number(mission.log_size) + resource_text(issue_text::readings_and);
    text += resource_text(mission.wrap_when_full ? issue_text::wrap_when_full : issue_text::stop_when_full) + ". \n\n";
    text += humidity_text(mission) + "\n\n";
    // Tests whether a set-point is present, not its value, so an alarm at 0 °C counts as on.
    text += alarms_text(mission.high.set_point || mission.low.set_point) + "\n\n";
    if (model_rules(mission.logger_type).tells_buzzer(mission.logger_type))
        text += resource_text(mission.bleep_seconds == 0 ? issue_text::buzzer_off : issue_text::buzzer_on) + "\n";
    return text;
}

QString build_mk3_issue_summary(const Mission& mission)
{
    // The clock is not consulted here: a delayed start counts as an event however near it is,
    // unlike in start_text.
    const bool on_event = mission.delayed_start || mission.magnetic_start || mission.level_start;
    // Seconds since midnight written as a time: 90 becomes "00:01:30".
    const QString interval = QTime(0, 0).addSecs(mission.sample_seconds).toString("HH:mm:ss");

    QString text = opening(Get_Branded_Model_Name(Get_Model_Name(mission.logger_type)),
                           on_event ? mk3_form_text("ON_EVENT") : resource_text(issue_text::immediately));
    text += "\n " + resource_text(issue_text::sample_rate_is) + interval + " ";
    text +=
        mk3_form_text("TAG_WILL_STORE") + " " + QLocale().toString(mission.log_size) + " " + mk3_form_text("READINGS");
    // On these tags a delay of 0 means that the alarm is off, so the delays decide and not the
    // set-points.
    return text + "\n\n" + alarms_text(mission.high.delay != 0 || mission.low.delay != 0) + "\n";
}

} // namespace zento
