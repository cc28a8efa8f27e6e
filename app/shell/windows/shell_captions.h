#pragma once

/// The string-table captions of the main window's menus and of the about window, for resource_text().
namespace zento::shell_caption {

enum Id {
    // The menus
    file_menu = 102,
    logger_menu = 103,
    options_menu = 104,
    view_menu = 105,
    help_menu = 106,

    // Their items
    export_data = 110,
    print_graph = 111,
    print_whole_table = 112,
    print_selected_table = 113,
    email_graph = 1182,
    copy_graph = 1080,
    exit_program = 114,
    read_logger = 115,
    issue_logger = 116,
    configuration = 117,
    show_table = 1507,
    logger_info = 374,
    unzoom_graph = 118,
    show_electrical_units = 1508,
    help_contents = 1100,
    web_page = 120,
    release_history = 122,
    read_log = 123,
    clear_log = 1101,
    about = 124,
    print_manifest_label = 1840,
    set_axis = 1584,
    reading_markers = 1589,
    trace_colour = 1629,

    // The about window
    version = 350,
};

} // namespace zento::shell_caption
