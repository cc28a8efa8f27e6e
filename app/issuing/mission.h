#pragma once

#include "app/loggers/ibutton_calibration.h"
#include "platform/dates.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace zento {

/// The `sample_seconds` of the rate "Disabled": the logger is set up and left asleep.
inline constexpr int sampling_disabled = 0;

struct Alarm {
    std::optional<float> set_point = {}; ///< °C, %RH or a process tag's own unit; nothing is "Not Set"
    int delay = 0;                       ///< in sample periods; a tag's alarm is off while this is 0

    bool operator==(const Alarm&) const = default;
};

/// How a process tag turns its electrical input into a value.
struct EngineeringSetup {
    float zero = 0; ///< the value at an input of 0
    float span = 1; ///< per mA or V
    QString units;
    QString descriptor;
};

/// What the user chose in an issue window, checked and in the logger's units. A sequence needs nothing else of the
/// window, and ignores the members that its family lacks.
struct Mission {
    int logger_type = 0;
    int sample_seconds = sampling_disabled;
    int log_size = 0;
    std::optional<DayNumber> delayed_start;
    Alarm high;
    Alarm low;
    std::int32_t tag_number = 0;
    QStringList manifest;
    int led_seconds = 0; ///< between two blinks; 0 is off

    // VT41x tags
    int bleep_seconds = 0; ///< between two bleeps in alarm; 0 is off
    int sensor_code = 0;
    EngineeringSetup engineering;

    // 1-Wire loggers
    bool wrap_when_full = false;
    bool high_resolution = false;
    bool start_on_alarm = false;
    bool humidity_enabled = false;
    Alarm humidity_high;
    Alarm humidity_low;
    std::optional<UserCalibration> new_calibration; ///< nothing when the logger's own is to stay

    // VT45x Mk3 tags
    bool magnetic_start = false;
    bool level_start = false;
    float level_high = 0;
    float level_low = 0;
};

/// A logger as it was read: what its issue window shows, and the mission that the user starts from.
struct LoggerOnReader {
    QString model;
    QString serial_no;
    QStringList factory_information;
    QString software_version;
    QString thermistor_name;
    QString owner_manifest;
    UserCalibration calibration;
    Mission mission;
};

} // namespace zento
