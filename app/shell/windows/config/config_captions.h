/*
 * Names string-table numbers in an unscoped enum, so that a caption converts to int by itself
 * while the namespace keeps its short names apart from others.
 */
#pragma once

/// The string-table captions of the configuration window's pages, for resource_text().
namespace zento::config_caption {

// The values are keys into the table and follow no order, so each entry needs its number written
// out: one added without it after 1134 would silently become 1135. The tab titles are not here,
// since the window computes them from the tab's index.
enum Id {
    // The window
    configuration_title = 139,
    close_configuration = 1110,

    // Devices
    data_logger = 135,
    reader_type = 1481,
    communication_interface = 1432,
    port_name = 1431,
    serial_port_hint = 985,

    // Files
    default_folder = 1134,

    // The graph
    trace_colour = 141,
    heavy_trace = 143,
    display_on_graph = 1636,
    temperature_units = 148,
    degrees_celsius = 149,
    degrees_fahrenheit = 150,
    show_maximum = 1495,
    show_minimum = 1496,
    show_range = 1497,
    show_mean = 1498,
    show_mkt = 1499,
    show_activation_energy = 1500,

    // Language and company
    language_settings = 951,
    company_name = 157,
    company_name_hint = 1486,
    select_language = 984,
    english = 952,
    french = 953,
    german = 954,
    spanish = 955,
    portuguese = 1654,
    dutch = 1487,

    // Calibration
    calibration_interval = 158,
    set_passcode = 154,
    passcode_warning = 1488,
    // The calibration page pairs these six with their month counts in its own table; the numbers
    // here say nothing about the length.
    six_months = 1489,
    twelve_months = 1490,
    eighteen_months = 1491,
    twenty_four_months = 1492,
    thirty_months = 1493,
    thirty_six_months = 1494,

    // Security
    basic_security = 164,
    basic_security_hint = 140,
    enable_security = 169,
    disable_security = 170,
    security_options = 168,
    configuration_only = 179,
    configuration_and_issue = 180,
    change_password = 178,
};

} // namespace zento::config_caption
