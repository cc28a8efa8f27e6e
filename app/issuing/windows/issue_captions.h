#pragma once

/// The string-table captions of the issue windows, for resource_text(). The messages and phrases of issuing are in
/// app/issuing/issue_texts.h.
namespace zento::issue_caption {

enum Id {
    // The window and its buttons
    issue_title = 405,
    issue_logger = 1641,
    cancel_issue = 1642,
    accept_settings = 1405,
    continue_issue = 1628,

    // Tabs
    general_tab = 431,
    alarm_tab = 432,
    delayed_start_tab = 433,
    manifest_tab = 434,
    user_manifest_tab = 412,
    owner_manifest_tab = 413,
    engineering_tab = 1523,

    // The general page
    manufacturer_serial = 435,
    factory_information = 437,
    sample_rate = 440,
    log_size = 1511,
    start_time = 187,
    calculated_full_time = 439,
    log_duration = 1512,
    memory_mode = 1397,
    sample_resolution = 1398,

    // Alarms
    high_alarm_set_point = 441,
    low_alarm_set_point = 442,
    high_alarm_delay = 443,
    low_alarm_delay = 444,
    disable_alarms = 1516,
    led_blink_rate = 1266,
    bleep_rate = 1517,

    // The delayed start
    disable_start = 167,
    enable_start = 166,
    time_now = 445,
    start_at = 446,
    select_start = 447,
    select_time = 1518,

    // Manifests
    read_only_field = 452,
    owner_manifest_title = 1627,

    // The engineering page
    process_logging = 1524,
    electrical_low = 1525,
    electrical_high = 1526,
    engineering_low = 1528,
    engineering_high = 1529,
    engineering_units = 1530,
    channel_descriptor = 1531,
};

} // namespace zento::issue_caption
