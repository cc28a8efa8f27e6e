#include "app/core/settings.h"

#include "app/core/ini_edit.h"
#include "app/core/ini_values.h"
#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/secrets.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <variant>

namespace zento {

SOFTWARE_SETTINGS Software_Settings;

namespace {

using Settings = SOFTWARE_SETTINGS;

constexpr const char* main_config = "MAIN_CONFIG";
constexpr const char* lethality = "GRAPH_CALCULATIONS";
constexpr const char* time_above = "GRAPH_CALCULATIONS2";
constexpr const char* lines = "HORZ_LINE_CONFIG";
constexpr const char* passcode_key = "PASSCODE";

constexpr int widest_trace = 10;
constexpr int longest_file_period = 120;
constexpr int shortest_name = 2;
constexpr int vt61_enclosure = 61;
constexpr int vt63_enclosure = 63;

struct Field {
    const char* section;
    const char* key;
    std::variant<bool Settings::*, int Settings::*, float Settings::*, double Settings::*, QString Settings::*,
                 LOGGER_TYPE_CODE Settings::*>
        member;
    // A number outside these limits counts as missing.
    double lowest = std::numeric_limits<float>::lowest();
    double highest = std::numeric_limits<float>::max();
};

constexpr Field stored_fields[] = {
    {main_config, "COMPANY_NAME", &Settings::company_name},
    {main_config, "CAL_INTERVAL", &Settings::cal_interval_months},
    {main_config, "LOGGER_FILE_PATH", &Settings::logger_file_folder},
    {main_config, "SERIAL_PORT", &Settings::serial_port},
    {main_config, "TRACE_COLOR", &Settings::trace_colour},
    {main_config, "TEMPERATURE_SCALE", &Settings::temperature_scale},
    {main_config, "GRAPH_SCALING", &Settings::graph_scaling},
    {main_config, "GRAPH_SCALE_MIN", &Settings::graph_scale_min},
    {main_config, "GRAPH_SCALE_MAX", &Settings::graph_scale_max},
    {main_config, "LOGGER_TYPE", &Settings::reader_type},
    {main_config, "TRACE_WIDTH", &Settings::trace_width},
    {main_config, "LANGUAGE", &Settings::language_offset},
    {main_config, "MKT_ACTIVATION_ENERGY_CONSTANT", &Settings::mkt_energy, lowest_mkt_energy, highest_mkt_energy},
    {main_config, "GRAPH_SHOW_MAX", &Settings::graph_show_max},
    {main_config, "GRAPH_SHOW_MIN", &Settings::graph_show_min},
    {main_config, "GRAPH_SHOW_MEAN", &Settings::graph_show_mean},
    {main_config, "GRAPH_SHOW_RANGE", &Settings::graph_show_range},
    {main_config, "GRAPH_SHOW_MKT", &Settings::graph_show_mkt},
    {main_config, "GRAPH_SHOW_AE", &Settings::graph_show_ae},
    {"CONFIG", "PROMPT_FOR_PASSCODE", &Settings::prompt_for_passcode},
    {"CONFIG", "DEFAULT_FILE_PERIOD", &Settings::default_file_period},
    {lethality, "REFERENCE_DEGC", &Settings::lethality_reference_degc},
    {lethality, "MINIMUM_DEGC", &Settings::lethality_minimum_degc},
    {lethality, "CALCULATION_TYPE", &Settings::lethality_type, 0, 255},
    {lethality, "Z_LOGSLOPE", &Settings::lethality_z},
    {lethality, "ENABLED", &Settings::lethality_enabled},
    {lethality, "UNITS", &Settings::lethality_units},
    {lethality, "DESCRIPTION", &Settings::lethality_description},
    {time_above, "SECONDS", &Settings::time_above_seconds},
    {time_above, "DEGC", &Settings::time_above_degc},
    {time_above, "ENABLED", &Settings::time_above_enabled},
    {lines, "HOR_LINE_A_ENABLED", &Settings::hor_line_a_enabled},
    {lines, "HOR_LINE_B_ENABLED", &Settings::hor_line_b_enabled},
    {lines, "HOR_LINE_A_VALUE", &Settings::hor_line_a_value},
    {lines, "HOR_LINE_B_VALUE", &Settings::hor_line_b_value},
    {lines, "HOR_LINE_A_COMMENT", &Settings::hor_line_a_comment},
    {lines, "HOR_LINE_B_COMMENT", &Settings::hor_line_b_comment},
    {"VT60_CONFIG", "VT6x_LIMIT_FAST_RATES", &Settings::limit_fast_rates, 0, 1},
    {"VT60_CONFIG", "VT60_CORRECTION", &Settings::enclosure_correction},
    {"ONEWIRE", "ADAPTER", &Settings::onewire_adapter},
    {"ONEWIRE", "PORT", &Settings::onewire_port, 0, 255},
};

/// From Zento_start.ini, by which an installer chooses the language of the first run, or else the desktop's.
int start_language = ENGLISH;

template <typename Value>
QString stored_text(const Value& value)
{
    if constexpr (std::is_same_v<Value, QString>)
        return value;
    else if constexpr (std::is_same_v<Value, float>)
        return single_text(value);
    else
        return double_text(static_cast<double>(value));
}

template <typename Value>
std::optional<Value> stored_value(const IniFile& ini, const Field& field)
{
    std::optional<QString> text = present_value(ini, field.section, field.key);
    if constexpr (std::is_same_v<Value, QString>) {
        return text;
    } else {
        const std::optional<double> number = stored_number(text.value_or(QString()));
        if (!number || *number < field.lowest || *number > field.highest)
            return std::nullopt;
        if constexpr (std::is_same_v<Value, bool>)
            return *number == 1;
        else if constexpr (std::is_floating_point_v<Value>)
            return static_cast<float>(*number);
        else
            return static_cast<Value>(round_to_int(*number));
    }
}

QString default_company_name()
{
    const QString owner = Get_Registered_Owner().trimmed();
    return owner.size() >= shortest_name ? owner : "Zyntra User";
}

Settings defaults_of_missing_keys()
{
    Settings defaults;
    defaults.company_name = default_company_name();
    defaults.logger_file_folder = default_logger_file_folder();
    defaults.serial_port = 1;
    defaults.reader_type = TYPE_VT61T;
    defaults.language_offset = start_language;
    return defaults;
}

void keep_within_limits(Settings& settings)
{
    settings.temperature_scale = settings.fahrenheit() ? SCALE_FAHRENHEIT : SCALE_CELSIUS;
    settings.graph_scaling = settings.graph_scaling == 1 ? 1 : 0;
    settings.serial_port = std::clamp(settings.serial_port, 0, highest_serial_port);
    settings.trace_width = std::min(settings.trace_width, widest_trace);
    settings.default_file_period = std::clamp(settings.default_file_period, 1, longest_file_period);
    settings.lethality_units = settings.lethality_units.leftJustified(2, ' ', true);
    settings.logger_file_folder = settings.logger_file_folder.trimmed();
    settings.hor_line_a_comment = settings.hor_line_a_comment.trimmed();
    settings.hor_line_b_comment = settings.hor_line_b_comment.trimmed();
    if (settings.onewire_adapter == 0)
        settings.onewire_adapter = ADAPTER_DS9490R;
    if (settings.enclosure_correction != vt61_enclosure && settings.enclosure_correction != vt63_enclosure)
        settings.enclosure_correction = 0;
}

void check_logger_file_folder(IniFile& ini)
{
    QString& folder = Software_Settings.logger_file_folder;
    if (folder.size() < shortest_name) {
        folder = default_logger_file_folder();
        ini.set_value(main_config, "LOGGER_FILE_PATH", folder);
    } else if (const QFileInfo info(folder); !info.isAbsolute() || !info.isDir()) {
        // The stored path stays: it may lie on a share that is back at the next start.
        Append_Log_Line("Local file path not found, path = " + folder);
        folder = default_logger_file_folder();
    }
}

/// Reads every field but the pass-code, and gives `ini` the defaults of those that it lacks.
void read_fields(IniFile& ini)
{
    const Settings defaults = defaults_of_missing_keys();
    for (const Field& field : stored_fields) {
        std::visit(
            [&]<typename Value>(Value Settings::*member) {
                const std::optional<Value> value = stored_value<Value>(ini, field);
                Software_Settings.*member = value.value_or(defaults.*member);
                if (!value)
                    ini.set_value(field.section, field.key, stored_text(defaults.*member));
            },
            field.member);
    }
    keep_within_limits(Software_Settings);
    check_logger_file_folder(ini);
}

std::optional<int> whole_number(const QString& text)
{
    bool valid = false;
    const int number = text.toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

void write_passcode(IniFile& ini, int passcode)
{
    ini.set_value(main_config, passcode_key, protect(QString::number(passcode)));
}

bool passcode_unreadable = false;
bool passcode_refused = false;
bool passcode_written_over = false;

/// Given at a first issue; stands in for `tag_passcode`.
std::optional<int> given_passcode;

void read_passcode(IniFile& ini)
{
    passcode_unreadable = false;
    passcode_refused = false;
    passcode_written_over = false;
    const std::optional<QString> stored = present_value(ini, main_config, passcode_key);
    if (!stored) {
        write_passcode(ini, factory_passcode());
        return;
    }
    if (is_protected(*stored)) {
        if (const std::optional<int> passcode = whole_number(unprotect(*stored).value_or(QString()))) {
            Software_Settings.tag_passcode = *passcode;
            return;
        }
    } else if (const std::optional<int> passcode = whole_number(*stored); passcode && !installation_keyed()) {
        // Earlier releases stored the plain number, before there was a key. It is encrypted at once, as a plain
        // number is refused once there is a key.
        Software_Settings.tag_passcode = *passcode;
        write_passcode(ini, *passcode);
        return;
    }
    passcode_unreadable = true;
    // Whoever can write Zento.ini can put any number there, but only the key makes one that it reads back.
    passcode_refused = key_file_exists() && refused_key_file().isEmpty();
    passcode_written_over = passcode_refused && !is_protected(*stored) && whole_number(*stored).has_value();
    Append_Log_Line(passcode_refused ? "The stored tag pass-code is not one that Zento encrypted with its key file, so "
                                       "it is refused and the factory pass-code is used for this run"
                                     : "The stored tag pass-code cannot be read; the factory pass-code is used for "
                                       "this run");
}

void write_accessory_placeholders(IniFile& ini)
{
    for (const char* accessory : {"01", "03", "06", "08", "10"}) {
        for (const char* medium : {"WATER", "AIR", "STEAM"}) {
            for (const char* key : {"KR", "KF", "FF"})
                ini.set_value(QString("VT60_ACC%1_COR_%2").arg(accessory, medium), key, missing_value);
        }
    }
}

int read_start_language()
{
    const QString path = program_folder() + "/Lang/Zento_start.ini";
    Append_Log_Line(path);
    Append_Log_Line(QFileInfo::exists(path) ? "Found start lang ini file" : "Did not locate start lang ini file");
    // Without an installer's choice, the first run speaks the desktop's language.
    const std::optional<double> chosen = stored_number(Read_Ini_String(path, "START_LANG", "LANG"));
    if (!chosen)
        return desktop_language();
    const int offset = round_to_int(*chosen);
    return offset == DUTCH || offset == FRENCH || offset == GERMAN ? offset : ENGLISH;
}

} // namespace

int language_before_settings()
{
    const std::optional<int> chosen = whole_number(Read_Ini_String(Main_Ini_File(), main_config, "LANGUAGE"));
    const bool spoken = chosen && std::ranges::any_of(languages, [&chosen](const Language& language) {
                            return language.offset == *chosen;
                        });
    return spoken ? *chosen : read_start_language();
}

bool Init_Config()
{
    const QString asterisks(44, '*');
    Append_Log_Line(asterisks);
    start_language = read_start_language();
    Append_Log_Line("Start Lang = " + QString::number(start_language));
    Append_Log_Line(asterisks);
    Append_Log_Line("Set config defaults before opening database");

    forget_run_passcode();
    const bool loaded = Load_Config();
    Append_Log_Line("Read VT60 correction = " + QString::number(Software_Settings.enclosure_correction));
    return loaded && edit_ini_file(Main_Ini_File(), write_accessory_placeholders);
}

bool Load_Config()
{
    Software_Settings.tag_passcode = factory_passcode();
    bool readable = false;
    const bool complete = edit_ini_file(Main_Ini_File(), [&readable](IniFile& ini) {
        readable = true;
        read_fields(ini);
        read_passcode(ini);
    });
    if (!readable) {
        IniFile nothing;
        read_fields(nothing);
    }
    if (complete)
        Append_Log_Line("Config closed and read ok");
    return complete;
}

bool Save_Config(std::optional<int> new_passcode)
{
    Software_Settings.graph_scaling = 0;
    keep_within_limits(Software_Settings);
    Append_Log_Line("Write VT60 correction = " + QString::number(Software_Settings.enclosure_correction));

    if (new_passcode) {
        forget_run_passcode();
        passcode_unreadable = false;
        passcode_refused = false;
        passcode_written_over = false;
    }

    Settings stored = Software_Settings;
    if (stored.company_name.trimmed().isEmpty())
        stored.company_name = " "; // An empty value would bring the default back.

    return edit_ini_file(Main_Ini_File(), [&](IniFile& ini) {
        for (const Field& field : stored_fields)
            ini.set_value(field.section, field.key,
                          std::visit([&stored](auto member) { return stored_text(stored.*member); }, field.member));

        if (new_passcode)
            write_passcode(ini, *new_passcode);
    });
}

int run_passcode()
{
    return given_passcode.value_or(Software_Settings.tag_passcode);
}

bool run_passcode_given()
{
    return given_passcode.has_value();
}

void use_run_passcode(int passcode)
{
    given_passcode = passcode;
}

void forget_run_passcode()
{
    given_passcode.reset();
}

bool stored_passcode_unreadable()
{
    return passcode_unreadable;
}

bool stored_passcode_refused()
{
    return passcode_refused;
}

bool stored_passcode_written_over()
{
    return passcode_written_over;
}

void encrypt_plain_passcode(IniFile& ini)
{
    if (const std::optional<int> plain = whole_number(ini.value(main_config, passcode_key).value_or(QString())))
        write_passcode(ini, *plain);
}

void reset_settings()
{
    Software_Settings = {};
    forget_run_passcode();
    passcode_unreadable = false;
    passcode_refused = false;
    passcode_written_over = false;
}

int factory_passcode()
{
    return built_in_key("TAGS", "FACTORY_PASSCODE").toInt();
}

QString default_logger_file_folder()
{
    return program_folder() + "/Logger Files";
}

} // namespace zento
