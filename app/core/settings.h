#pragma once

#include "app/core/logger_types.h"
#include "platform/ini.h"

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

/// The program-wide settings. What an operation or a download on show needs to remember belongs to that operation or
/// download (`ShownDownload`), and what start-up finds of the machine to `Machine_Info`, not here.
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

    // Kept in the user's settings.
    bool show_table = false; ///< The single-tag report has a readings table.

    bool fahrenheit() const { return temperature_scale == SCALE_FAHRENHEIT; }
};

extern SOFTWARE_SETTINGS Software_Settings;

/// The language that start-up speaks before the settings are read, such as in the password window: the one chosen
/// when it is one that Zento speaks, else the one of a first run (the installer's, or the desktop's).
int language_before_settings();

/// Fills the settings at start-up and completes the main INI file. False when the file cannot be read or written;
/// the defaults then stand in for what is missing.
bool Init_Config();

/// Reads every stored field again, which drops unsaved edits, and writes back the defaults of missing keys.
/// False as for Init_Config().
bool Load_Config();

/// Stores the settings in one atomic write; false when that failed. The stored pass-code changes only to a
/// `new_passcode`, which also ends the use of a `run_passcode()` given at an issue.
[[nodiscard]] bool Save_Config(std::optional<int> new_passcode = std::nullopt);

/// The configuration holds a pass-code that the key file is there to read, but it is not one that Zento encrypted with
/// it: damaged, written over, or a plain number, which only an installation that never had a key may hold.
bool stored_passcode_refused();
/// Refused, as above, for being a plain number: the key is not to blame.
bool stored_passcode_written_over();

/// As an installation gets its first key: a pass-code that it kept as a plain number, as releases before the key did,
/// is encrypted. From then on a plain number is refused.
void encrypt_plain_passcode(IniFile& ini);

/// The pass-code with which tags leave the factory.
int factory_passcode();

/// The configuration holds a pass-code that cannot be read, since the key that encrypts it is missing or another one:
/// `tag_passcode` is the factory pass-code until a new one is saved.
bool stored_passcode_unreadable();

/// The pass-code that tags are issued with: one given at a first issue in this run, until a new one is saved, and
/// otherwise `tag_passcode`. The one given is never stored.
int run_passcode();

/// A pass-code was given at a first issue in this run.
bool run_passcode_given();

/// From now on, tags are issued with this pass-code in place of the stored one.
void use_run_passcode(int passcode);

/// As at start-up: tags are issued with the stored pass-code again.
void forget_run_passcode();

/// As before the configuration is first read: the defaults, no pass-code given at an issue and none found unreadable.
void reset_settings();

/// Where tag files are kept until the user chooses another folder.
QString default_logger_file_folder();

} // namespace zento
