#pragma once

#include "app/core/logger_types.h"

#include <QString>

#include <optional>

namespace zento {

enum TemperatureScale : int { SCALE_CELSIUS = 0, SCALE_FAHRENHEIT = 1 };
enum LethalityType : int { LETHALITY_F0 = 0, LETHALITY_PU = 1, LETHALITY_A0 = 2, LETHALITY_CUSTOM = 3 };
enum OneWireAdapter : int { ADAPTER_DS9097E = 1, ADAPTER_DS1410E = 2, ADAPTER_DS9097U = 5, ADAPTER_DS9490R = 6 };

inline constexpr int highest_serial_port = 16;
inline constexpr int onewire_port_not_set = 99;
inline constexpr double default_mkt_energy = 83.144;
inline constexpr double lowest_mkt_energy = 42;
inline constexpr double highest_mkt_energy = 125;

/// The program-wide settings, and the flags through which windows and operations tell each other what is going on.
struct SOFTWARE_SETTINGS {
    // Stored in the main INI file.
    QString company_name;
    int tag_passcode = 0;        ///< A secret: never logged or shown.
    int trace_colour = 0xFF0000; ///< 0x00BBGGRR
    int trace_width = 1;
    int temperature_scale = SCALE_CELSIUS;
    int graph_scaling = 0; ///< 1: the single-tag graph uses the fixed range below.
    int graph_scale_min = -40;
    int graph_scale_max = 85;
    int serial_port = 0; ///< COM number; 0 is "not set".
    QString logger_file_folder;
    LOGGER_TYPE_CODE reader_type = TYPE_VT9000;
    int cal_interval_months = 12; ///< 0 switches the calibration checks off.
    int language_offset = 0;
    double mkt_energy = default_mkt_energy; ///< kJ/mol
    bool graph_show_max = true;
    bool graph_show_min = true;
    bool graph_show_mean = true;
    bool graph_show_range = true;
    bool graph_show_mkt = true;
    bool graph_show_ae = true;
    int onewire_adapter = ADAPTER_DS9490R;
    int onewire_port = 1;
    bool prompt_for_passcode = false;
    int default_file_period = 120; ///< How many months the record browser looks back.
    bool limit_fast_rates = true;
    int enclosure_correction = 0; ///< 61 or 63 when 1-Wire downloads are compensated for an enclosure.
    bool lethality_enabled = false;
    float lethality_z = 10;
    float lethality_minimum_degc = 90;
    float lethality_reference_degc = 121.11F;
    int lethality_type = LETHALITY_F0;
    QString lethality_units = "??"; ///< Exactly two characters.
    QString lethality_description = "Not Set";
    bool time_above_enabled = false;
    int time_above_seconds = 180;
    float time_above_degc = 134;
    bool hor_line_a_enabled = false;
    float hor_line_a_value = 8;
    QString hor_line_a_comment;
    bool hor_line_b_enabled = false;
    float hor_line_b_value = 2;
    QString hor_line_b_comment;

    // The machine, as found at start-up.
    int decimal_char = '.';
    bool single_byte_code_page = true; ///< The degree sign may be shown.
    QString graph_engine_lang_dll;     ///< The chart's language, empty for English.

    // The data on show.
    bool data_in_file = false; ///< It is held in a tag file, or must not be saved.
    bool data_saved = false;   ///< While this and `data_in_file` are false, closing a graph asks to save it.
    bool checksum_failed = false;
    bool annotations_allowed = false;
    bool ask_log_descriptor = false; ///< A fresh legacy download has not been offered a descriptor yet.
    QString graph_title;
    QString opened_file_path;
    int opened_file_type = TYPE_UNKNOWN;
    int opened_file_version = 0;
    int show_files_family = 0; ///< The record browser's model filter; 1 is all models.

    // The legacy tag on show.
    int low_alarm_events = 0;
    double low_alarm_readings = 0;
    int high_alarm_events = 0;
    double high_alarm_readings = 0;
    bool calibration_valid = false;
    bool temperature_readings = false; ///< False for current and voltage tags.
    QString process_units;             ///< "mA" or "V"
    float value_scale = 1;             ///< From thousandths of a reading to display units.
    bool electrical_units = false;
    bool show_table = false;
    bool reading_markers = false;

    // What is going on.
    bool print_graph = false;
    bool print_table = false;
    bool print_whole_table = false;
    bool db_busy = false;            ///< A tag file is open; the main window refuses to close.
    std::optional<int> run_passcode; ///< Given at a first issue; stands in for `tag_passcode`, and is never stored.
    bool password_accepted = false;
    bool redraw_in_progress = false;

    bool fahrenheit() const { return temperature_scale == SCALE_FAHRENHEIT; }
};

extern SOFTWARE_SETTINGS Software_Settings;

/// Fills the settings at start-up and completes the main INI file. False when the file cannot be read or written;
/// the defaults then stand in for what is missing.
bool Init_Config();

/// Reads every stored field again, which drops unsaved edits, and writes back the defaults of missing keys.
/// False as for Init_Config().
bool Load_Config();

/// Stores the settings in one atomic write; false when that failed. The stored pass-code changes only to a
/// `new_passcode`, which also ends the use of `run_passcode`.
[[nodiscard]] bool Save_Config(std::optional<int> new_passcode = std::nullopt);

/// The pass-code with which tags leave the factory.
int factory_passcode();

/// The configuration holds a pass-code that cannot be read, since the key that encrypts it is missing or another one:
/// `tag_passcode` is the factory pass-code until a new one is saved.
bool stored_passcode_unreadable();

/// Where tag files are kept until the user chooses another folder.
QString default_logger_file_folder();

} // namespace zento
