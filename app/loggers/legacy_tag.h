#pragma once

#include "platform/dates.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace zento {

inline constexpr int manifest_text_length = 67;
inline constexpr int signature_length = 20;
inline constexpr int reader_log_entry_size = 32;
/// The `tag_security` of a high-security tag.
inline constexpr int high_security = 1;

/// A single-channel tag on the reader or opened from a legacy file, or the logger read into an issue window.
struct TAG_INFO {
    QString manufacturer_serial_no;
    DayNumber date_of_manufacture = 0;
    QString software_version;
    QString hardware_version;
    int tag_status = 0;
    int logger_type = 0;             ///< a `LOGGER_TYPE_CODE`
    float alarm_max_temperature = 0; ///< in the tag's unit; degrees Celsius for temperature tags
    float alarm_min_temperature = 0;
    int alarm_max_time = 0; ///< sample periods; 0 turns the alarm off
    int alarm_min_time = 0;
    std::int32_t customer_tag_number = 0;
    double sample_rate = 0; ///< days
    DayNumber start_datetime = 0;
    DayNumber end_datetime = 0;
    QString manifest_text; ///< the oldest tags; stands for `manifest_text_length` characters, padded with spaces
    QString user_manifest_text;
    QString owner_manifest_text;
    float calibration_constant_1 = 0;
    float calibration_constant_2 = 0;
    std::int32_t oki_counter_a = 0;
    std::int32_t temperature_log_size = 0;
    int reader_log_size = 0;
    int input_channels = 0;
    DayNumber date_of_calibration = 0;
    std::int32_t tag_security = 0;
    std::int32_t memory_useage = 0;
    std::int32_t delay_start_period = 0; ///< seconds
    std::int32_t forced_stop = 0;
    bool watchdog_flag = false;
    bool factory_flag_4 = false;
    int log_memory_size = 0;
    QString signed_reader; ///< both stand for `signature_length` characters
    QString signed_issuer;
    DayNumber recordset_creation_date = 0;
    bool hs_validation = false;
    bool record_checksum_failed = false;
    int temp_log_checksum = 0;
    bool log_checksum_good = false;
    QString thermistor_name;
    int thermistor_scaled_int_low = 0;
    int thermistor_scaled_int_high = 0;
    float max_internal_temp = 0;
    float min_internal_temp = 0;
    QString eng_units;
    QString eng_descriptor;
    float eng_zero = 0;
    float eng_span = 0;
    bool rollover_occured = false;
    bool logger_full = false;
    QString graph_title; ///< the log descriptor

    bool operator==(const TAG_INFO&) const = default;
};

/// The bits of `TAG_READING::alarm_flags`. A triggered alarm also has the bit of its set-point.
enum TagAlarmFlag : int {
    below_low_set_point = 1,
    low_alarm_triggered = 2,
    above_high_set_point = 4,
    high_alarm_triggered = 8,
};

/// The `value` of a reading that the tag marked as invalid.
inline constexpr std::int32_t invalid_reading = -64000;

/// One converted reading of a legacy download.
struct TAG_READING {
    std::int32_t value = 0; ///< thousandths of the tag's unit
    int alarm_flags = 0;
    DayNumber date = 0;
};

/// The download of a legacy tag: its record, the readings converted from it under the present settings, and the
/// bytes as the tag gave them, which are what a tag file stores.
struct LegacyTagDownload {
    TAG_INFO Current_Tag_Info;
    std::vector<TAG_READING> Tag_Readings;
    QByteArray Raw_Log_Bytes;
    QByteArray Raw_Reader_Log_Bytes;

    /// Empties `Raw_Log_Bytes` and `Raw_Reader_Log_Bytes`.
    void clear_raw_download();
};

/// Empties a tag's record before a new read of it.
void Reset_Logger_Record(TAG_INFO& tag);

/// Empties the legacy download before a new read or open.
void Reset_Logger_Record(LegacyTagDownload& download);

/// Sets `log_checksum_good` by whether the low byte of the sum of `Raw_Log_Bytes` is the tag's own checksum.
void Verify_Log_Checksum(LegacyTagDownload& download);

/// The model name of the tag, which marks a high-security tag.
QString current_model_name(const TAG_INFO& tag);

enum AlarmLimit : int { low_limit = 0, high_limit = 1 };

/// The widest alarm limit of the family of a tag of `logger_type`, in the temperature scale in force. A process tag
/// takes the number in `text` instead.
float Get_Default_Alarm_Limit(int which, const QString& text, int logger_type);

/// An engineering value of a process tag as its electrical value, while the user has chosen electrical units.
float Convert_To_Electrical_Units(float value, const TAG_INFO& tag, bool electrical_units);

} // namespace zento
