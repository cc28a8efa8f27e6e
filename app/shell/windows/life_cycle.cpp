#include "app/shell/windows/life_cycle.h"

#include "app/core/device_busy.h"
#include "app/core/ini_edit.h"
#include "app/core/ini_values.h"
#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/machine.h"
#include "app/core/messages.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/core/system_info.h"
#include "app/core/texts.h"
#include "app/core/windows/password_prompt.h"
#include "app/core/windows/settings_warning.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/shell/instance_lock.h"
#include "app/shell/log_header.h"
#include "app/shell/windows/about_window.h"
#include "app/shell/windows/commands.h"
#include "app/shell/windows/main_window.h"
#include "app/shell/work_folders.h"
#include "app/store/legacy_record.h"
#include "app/store/store_texts.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/ports.h"
#include "platform/secrets.h"
#include "platform/user_settings.h"
#include "platform/version.h"

#include <QAction>

namespace zento {
namespace {

constexpr int already_open_text = 341;
constexpr int will_close_text = 342;
constexpr int database_busy_text = 343;
constexpr int unguarded_text = 2230;
constexpr int maybe_open_on_text = 1865;
constexpr int maybe_open_text = 1866;
constexpr int start_anyway_text = 1867;
constexpr int wait_for_graph_text = 1160;
constexpr int language_files_text = 1815;
constexpr int security_reset_text = 2020;
constexpr int administrator_file_unusable_text = 2021;
constexpr int passcode_refused_text = 2022;
constexpr int user_settings_refused_text = 2024;
constexpr int security_taken_over_text = 2190;
constexpr int administered_key_file_refused_text = 2192;

constexpr auto splash_time = 500ms;

/// An unreadable file raises a Failure: running on without it would put the next download in the wrong folder.
/// One that cannot be written gives false, and keeps nobody from their stored downloads.
bool record_start_in_main_ini()
{
    if (IniFile::load(Main_Ini_File()).is_damaged())
        show_warning(language_text("GENERIC_ERRORS", "SETTINGS_DAMAGED") + "\n\n" + Main_Ini_File());

    return edit_ini_file(Main_Ini_File(), [now = the_clock().now()](IniFile& ini) {
        if (ini.value("CONFIG", "PROMPT_FOR_PASSCODE").value_or("").isEmpty())
            ini.set_value("CONFIG", "PROMPT_FOR_PASSCODE", "0");
        ini.set_value("LAST_OPENED", "DATE", Format_Local_Date(now, false));
        ini.set_value("LAST_OPENED", "TIME", time_of(now).toString("HH:mm:ss"));
        ini.set_value("LAST_OPENED", "USER", Get_Network_User_Name().trimmed());
        ini.set_value("APPLICATION", "VERSION", 'V' + zento_version().toString());
    });
}

/// Whoever else may write the configuration could name the folder that downloads go to, or the device that
/// pass-codes are sent to. Config/ is made private first, so that a file that stays open to others is not the
/// program's doing.
bool check_settings_are_private()
{
    make_config_private();
    if (private_file_trust(Main_Ini_File()) != FileTrust::Refused)
        return true;
    Append_Log_Line("Others may change " + Main_Ini_File() + ", so Zento does not start");
    show_warning(language_text("GENERIC_ERRORS", "SETTINGS_REFUSED") + "\n\n" + Main_Ini_File());
    return false;
}

/// Whoever else may write the codes file could have put a master code of their own into it, and whoever may write
/// the key file could read what it encrypts, or seal a security level of their own.
void refuse_shared_keys_files()
{
    if (const QString refused = refused_keys_file(); !refused.isEmpty()) {
        Append_Log_Line("Others may change " + refused + ", so it is not used and the built-in codes apply");
        show_warning(language_text("GENERIC_ERRORS", "KEYS_FILE_REFUSED") + "\n\n" + refused);
    }
    // The key encrypts the pass-codes also where the administrator's file sets the password.
    const bool administered = security_is_administered();
    const QString refused_key = refused_key_file();
    if (!refused_key.isEmpty()) {
        Append_Log_Line("Others may change " + refused_key + ", so it is not used");
        show_warning((administered ? resource_text(administered_key_file_refused_text)
                                   : language_text("GENERIC_ERRORS", "KEY_FILE_REFUSED")) +
                     "\n\n" + refused_key);
    }
    if (administered) {
        if (!security_problem().isEmpty())
            show_warning(resource_text(administrator_file_unusable_text) + "\n\n" + administrator_security_file());
    } else if (refused_key.isEmpty() && !security_problem().isEmpty()) {
        show_warning(language_text("GENERIC_ERRORS", "SECURITY_CHANGED"));
    }
    if (const QString refused = refused_user_settings_file(); !refused.isEmpty()) {
        Append_Log_Line("Others may change " + refused +
                        ", or it leads to a file that is not the user's alone, "
                        "so it is not used");
        show_warning(resource_text(user_settings_refused_text) + "\n\n" + refused);
    }
    if (const QString refused = refused_ports_file(); !refused.isEmpty()) {
        Append_Log_Line("Others may change " + refused + ", so its port assignments are not used");
        show_warning(language_text("GENERIC_ERRORS", "PORTS_FILE_REFUSED") + "\n\n" + refused);
    }
}

/// Whoever can write Config/ can reset security by removing the key and the level; that is never silent. True when
/// it was told.
bool tell_security_reset()
{
    const QString reset = security_reset();
    if (reset.isEmpty())
        return false;
    Append_Log_Line(reset);
    show_warning(resource_text(security_reset_text));
    return true;
}

void set_run_time_defaults(frmVT450& window)
{
    reset_settings();
    Machine_Info = {};
    Software_Settings.lethality_units = language_text("ZYNTRA_CONFIG", "F0_UNIT").leftJustified(2, ' ', true);
    Software_Settings.lethality_description = language_text("ZYNTRA_CONFIG", "F0");
    Machine_Info.single_byte_code_page = Is_Single_Byte_Code_Page();
    remember_user_locale();
    Machine_Info.decimal_char = Get_Locale_Decimal_Char() == "," ? int{','} : int{'.'};
    Software_Settings.tag_passcode = factory_passcode();
    Software_Settings.show_table = user_setting("Table", "Show_Table") == "1";
    window.action(MenuItem::mnuShow_Table).setChecked(Software_Settings.show_table);

    clear_loggers();
    shown_download().legacy_tag().Current_Tag_Info = {};
    Reset_Logger_Record(shown_download().legacy_tag());
}

void show_splash()
{
    auto* splash = load_form<frmSplash>();
    splash->hide_close_button();
    splash->show();
    the_clock().pause(splash_time);
    splash->unload();
}

/// Dates are shown and typed as local texts, so such a text must read back as the same day.
bool check_date_format()
{
    const QString local = Format_Local_Date(the_clock().now(), false);
    const QString gregorian = Format_Local_Date(parse_local_date(local).value_or(0), false);
    Append_Log_Line("Now String = " + local + " ** Gregorian String = " + gregorian);
    if (local == gregorian) {
        Append_Log_Line("Dates look ok");
        log_separator();
        return true;
    }
    Append_Log_Line("Dates are a problem");
    show_warning(message_text("DATE_FORMAT_PROBLEM").arg(local, gregorian));
    return false;
}

void prepare_files()
{
    create_data_folders();
    reset_log();
    if (!install_language_files())
        show_warning(resource_text(language_files_text) + '\n' + program_folder() + "/Lang");
    reset_scratch_folders();
}

bool run_start_up(frmVT450& window)
{
    prepare_files();
    if (!check_settings_are_private())
        return false;
    set_run_time_defaults(window);
    log_installation();
    log_driver_versions();
    const bool start_recorded = record_start_in_main_ini();
    Software_Settings.language_offset = language_before_settings();
    window.Load_Resource_Captions();
    show_splash();
    if (!check_date_format())
        return false;
    log_locale_and_system();
    create_default_logger_folders();
    Append_Log_Line("Software Defaults Set");

    window.Set_Main_Menu_State("frmOpen_tag_file", true, false);
    window.showMaximized();
    Append_Log_Line("Main Form Shown");
    const bool reset = tell_security_reset();
    set_up_software_password();
    Get_Security_Level(); // Stores the level when it is missing.
    if (!Init_Config() || !start_recorded)
        warn_settings_not_saved();
    refuse_shared_keys_files();
    // The release before kept no note of the level it stored last, so an earlier copy put back looks the same.
    if (!take_security_take_over().isEmpty())
        show_warning(resource_text(security_taken_over_text));
    // After a reset the key is new, and what the old one encrypted cannot be read: that was told.
    if (stored_passcode_refused() && !reset)
        show_warning(resource_text(passcode_refused_text));
    window.Load_Resource_Captions();
    if (!check_logger_file_folder())
        return false;

    window.Set_Main_Menu_State("Clear_Admin_Warning_LockOut", true, false);
    window.Set_Main_Menu_State("frmOpen_tag_file", true, false);
    Append_Log_Line("Format Date: " + Format_Date_Invariant(the_clock().now()));
    start_reader();
    return true;
}

/// False, after telling the user why, when the lock was not taken.
bool told_lock_outcome(const InstanceLock& lock, InstanceLock::Outcome outcome)
{
    switch (outcome) {
    case InstanceLock::Outcome::Taken:
        return true;
    case InstanceLock::Outcome::NoWriteAccess:
        warn_no_write_access(program_folder());
        return false;
    case InstanceLock::Outcome::NotAFile:
        show_error(resource_text(store_text::not_a_file).arg(lock.path()) + "\n\n" + resource_text(will_close_text));
        return false;
    case InstanceLock::Outcome::Unguarded:
        show_error(resource_text(unguarded_text).arg(lock.path(), lock.guard_problem()) + "\n\n" +
                   resource_text(will_close_text));
        return false;
    case InstanceLock::Outcome::AlreadyOpen:
    case InstanceLock::Outcome::MayBeOpen:
        break;
    }
    show_information(resource_text(already_open_text) + "\n\n" + resource_text(will_close_text));
    return false;
}

} // namespace

bool take_instance_lock(InstanceLock& lock)
{
    const InstanceLock::Outcome outcome = lock.take();
    if (outcome != InstanceLock::Outcome::MayBeOpen)
        return told_lock_outcome(lock, outcome);
    // Its holder cannot be seen from here, so only the user can tell whether it has gone.
    const QString doubt = lock.holder_machine().isEmpty()
                              ? resource_text(maybe_open_text)
                              : resource_text(maybe_open_on_text).arg(lock.holder_machine());
    if (!ask_yes_no(doubt + "\n\n" + resource_text(start_anyway_text)))
        return false;
    return told_lock_outcome(lock, lock.take_over());
}

bool start_up(frmVT450& window)
{
    // The window shows before the settings are in force; it must take no command until they are.
    const DeviceBusy starting;
    bool started = false;
    run_guarded([&] { started = run_start_up(window); }, Icon::Error);
    return started;
}

bool shut_down()
{
    if (db_busy) {
        show_information(resource_text(database_busy_text));
        return false;
    }
    if (Is_Form_Loaded("frmAnalysis")) {
        show_information(resource_text(wait_for_graph_text));
        return false;
    }
    if (device_busy() || !close_graph_windows() || !unload_form("frmNew_Config"))
        return false;

    // Nothing unsaved is left, so from here on no failure keeps the program running.
    const DeviceBusy ending;
    for (Form* form : loaded_forms())
        run_guarded([form] { form->unload(); });
    run_guarded(stop_devices);
    clear_loggers();
    return true;
}

} // namespace zento
