#pragma once

#include "app/issuing/family.h"
#include "app/issuing/sample_rates.h"

#include <QString>

#include <vector>

namespace zento {

/// How the issue asks for the pass-code that a logger takes at its first issue.
struct FirstPasscodeWords {
    /// The logger takes no first issue without one: the user is told, not asked, whatever the settings say.
    bool required = false;
    /// Between the notice and the question whether to set one.
    QString gap = "\n";
    QString prompt;
    QString title = "Tag Pass-code";
    /// Shown when the user gives none.
    QString refused = "Tag Not Issued";
};

/// What a family's models allow for a mission: their rates, ranges, sensors, limits and texts. The issue flows and
/// windows ask these of the family that owns a logger's type, and name no model themselves; each family gives its own
/// in its folder, and the program's start-up installs them. What a family leaves alone is what a tag has by default.
class ModelRules {
public:
    virtual ~ModelRules() = default;

    /// Whether `logger_type` is one of the family's.
    virtual bool owns(int logger_type) const = 0;
    /// The model's row.
    virtual const Family& model(int logger_type) const = 0;

    /// The rates that the model takes, fastest first; the values are seconds, and "Disabled" comes last where the
    /// model may be issued without sampling.
    virtual std::vector<Choice> sample_rates(int logger_type, const RateConditions& conditions) const = 0;
    /// Whether the model takes its family's fast rates, those below a minute.
    virtual bool offers_extended_rates(int /*logger_type*/, const RateConditions& /*conditions*/) const
    {
        return false;
    }
    /// A log's length in fixed decimals by its unit ("2.84 Days"), where a tag rounds to one and stops at ten years.
    virtual bool fixed_duration_decimals() const { return false; }

    /// The last day on which a delayed start may lie.
    virtual DayNumber latest_start_day(int logger_type) const;
    /// Whether `start` lies by that day, and no further ahead than the logger can count.
    virtual bool can_wait_until(int logger_type, DayNumber start) const;
    /// What the start page says of the longest delay.
    virtual QString longest_delay_text(int logger_type) const;

    /// The set-points that the model accepts, in the unit on show.
    virtual Range alarm_range(int logger_type, const QString& thermistor_name, bool fahrenheit) const;
    /// Its alarms wait a number of samples before they sound.
    virtual bool alarm_delays(int /*logger_type*/) const { return true; }
    /// It holds both set-points or neither, and one at the end of its range reads as not set.
    virtual bool both_set_points(int /*logger_type*/) const { return false; }
    /// It can start logging when an alarm first sounds.
    virtual bool starts_on_alarm(int /*logger_type*/) const { return false; }
    /// The summary says whether its buzzer sounds.
    virtual bool tells_buzzer(int /*logger_type*/) const { return false; }
    /// It has a place for the user's tag number.
    virtual bool has_tag_number(int /*logger_type*/) const { return true; }
    /// It measures humidity beside the temperature.
    virtual bool measures_humidity(int /*logger_type*/) const { return false; }
    /// How the summary names the resolution.
    virtual QString resolution_text(bool high_resolution) const;

    /// How a first issue asks for the logger's pass-code.
    virtual FirstPasscodeWords first_passcode_words(int logger_type) const;

    /// The electrical input of a process logger; null for one that measures temperature.
    virtual const ElectricalInput* electrical_input(int /*logger_type*/) const { return nullptr; }
    /// The units that the model can be issued as; the first is the model itself.
    virtual std::vector<Choice> unit_types(int logger_type, const QString& model) const;
    /// Its sensors; the values are sensor codes.
    virtual std::vector<Choice> sensor_types(int logger_type, int unit_type) const;
};

/// Installs `rules` for the types that they own; the rules that are `for_unknown_types` also answer for a type that
/// no family owns.
void install_model_rules(const ModelRules& rules, bool for_unknown_types = false);
/// The rules of the family that owns `logger_type`.
const ModelRules& model_rules(int logger_type);

} // namespace zento
