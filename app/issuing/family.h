#pragma once

#include "platform/dates.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

/// What a logger's model offers for a mission, and what the issue window asks of it.
namespace zento {

enum class Led { None, SixSeconds, Choice };

struct Family {
    int type;
    std::span<const int> manifest_widths;
    int log_size; ///< at 8 bits and with one channel; the largest one when it is the user's choice
    Led led = Led::None;
    bool custom_log_size = false;
    bool delayed_start = false;
    bool owner_manifest = false;
    bool bleeper = false;
};

/// The fields of the older serial tags' blocks that the issue window edits.
inline constexpr int vt450_log_size = 1948;
inline constexpr std::array<int, 2> short_manifest_widths{35, 32};
inline constexpr std::array<int, 4> long_manifest_widths{64, 64, 64, 258};
inline constexpr int eng_units_length = 5;
inline constexpr int eng_descriptor_length = 18;

/// The row of the family that owns the type; an unknown type is taken for the model that its rules name.
const Family& family_of(int type);

inline constexpr int smallest_log_size = 100;

/// The last day on which a delayed start may lie.
DayNumber latest_start_day(int type);
/// Whether `start` lies by that day, and no further ahead than the logger can count.
bool can_wait_until(int type, DayNumber start);

struct Range {
    float low;
    float high;

    bool contains(double value) const { return value >= low && value <= high; }
};

/// The set-points that a logger accepts, in the unit on show.
Range alarm_range(int type, const QString& thermistor_name, bool fahrenheit);

/// A sensor's range in both units.
struct TemperatureRange {
    Range celsius;
    Range fahrenheit;
};

/// The input of a process tag.
struct ElectricalInput {
    Range limits;
    Range nominal;
    double least_span;
    const char* unit;
    int range_text;
    const char* sensor; ///< Its key in the language file.
};

/// Whether the logger measures an electrical input, not a temperature.
bool has_electrical_input(int type);
/// Of a process tag only.
const ElectricalInput& electrical_input(int type);

/// An entry of a drop-down list, and the number that it stands for.
struct Choice {
    QString text;
    int value;
};

/// By the name of the thermistor that a tag was last issued for.
bool has_remote_probe(const QString& thermistor_name);
bool is_high_temperature_probe(const QString& thermistor_name);

std::vector<Choice> unit_types(int type, const QString& model);
/// The values are sensor codes.
std::vector<Choice> sensor_types(int type, int unit_type);
/// A sensor's entry in the list: its name and its range in the unit on show.
QString sensor_text(const QString& name, Range celsius);

} // namespace zento
