/*
 * Names the numbers by which the reports fetch their texts through resource_text(). The groups
 * follow where a text is used, not its number, and some texts serve several places: the CSV export
 * also takes the summary's serial and issue labels. A changed number silently fetches another
 * text.
 */
#pragma once

/// The string-table texts of the reports, for resource_text().
namespace zento::text_id {

// Unscoped, so that an id passes as a plain int, as in counted_text; the namespace keeps short
// names such as print and close apart. Give a new entry its number, since one without it takes the
// previous value plus one.
enum : int {
    // What is said about a tag.
    type = 151,
    serial_number = 184,
    tag_number = 185,
    sample_rate = 186,
    samples = 406,
    issued = 407,
    first_reading = 408,
    last_reading = 409,
    manifest_heading = 375,
    high_alarm_heading = 416,
    low_alarm_heading = 417,
    log_full = 273,
    not_supported = 1382,
    non_secure = 1365,
    yes = 1630,
    no = 1631,

    // The units of an interval.
    seconds = 373,
    // Goes with the next id as a pair for counted_text, which uses this one for a count of 1 and
    // the plural for all others, 0 included.
    minute = 354,
    minutes = 223,
    hour = 369,
    hours = 370,
    day = 371,
    days = 372,

    // Alarms.
    low_set_point = 193,
    high_set_point = 1408,
    // Chosen by alarm_text when only the below-low flag is set; with the low trigger flag as well,
    // the next text is used. The high pair works alike.
    below_low = 1231,
    low_triggered = 1232,
    above_high = 1233,
    high_triggered = 1234,

    // The summary on a printed page.
    printed_on = 1367,
    at_time = 1561,
    summary_serial = 1369,
    summary_tag_number = 1371,
    summary_rate = 1373,
    summary_readings = 1377,
    summary_issued = 1378,
    summary_low_alarm = 1370,
    summary_high_alarm = 1372,
    summary_triggered = 1374,
    calibration_due = 214,
    owner_manifest = 1381,
    user_manifest_line = 1383,
    first_signature = 696,
    second_signature = 697,
    print_name = 698,
    signature_date = 699,

    // The CSV file.
    created_on = 1510,
    customer_tag_number = 436,
    // The CSV export adds " = " after this label and the next, but only "=" after the manifest
    // labels and nothing after created_on, so punctuation in a text affects the exported line.
    manufactured = 1323,
    last_calibration = 215,
    user_manifest = 394,
    index_heading = 726,
    date_heading = 727,
    temperature_heading = 271,
    end_of_file = 1229,
    export_cancelled = 1126,
    csv_exported = 1230,

    // The mail window.
    send_email = 1189,
    send = 1191,
    close_mail = 1192,
    address_prompt = 1193,
    subject_prompt = 1194,
    message_prompt = 1195,
    attach_csv = 1196,
    mail_options = 1197,
    unknown_recipient = 1186,
    refine_address = 1188,
    message_sent = 1185,
    message_not_sent = 1184,
    close_mail_question = 1183,

    // Printing a table.
    printing_page = 1025,
    of_pages = 1026,
    print_failed = 1027,
    print_cancelled = 1028,
    no_rows_marked = 1385,
    print_requires = 1386,
    pages_in_total = 1387,
    paper_warning = 1388,
    continue_question = 1389,
    range_hint = 1390,
    print_aborted = 1391,
    report_suffix = 1392,
    custom_title_question = 196,
    title_prompt = 198,
    table_print = 199,
    history_report = 1226,
    file_list_title = 1236,

    // The print preview.
    preview_title = 1537,
    print = 914,
    printer_setup = 1340,
    export_metafile = 1534,
    close = 872,
    printer = 1535,
    paper_size = 1536,
    graph_printed = 1140,
    no_graph_page = 1364,
    metafile_dialog_title = 402,
    metafile_cancelled = 403,
    metafile_exported = 404,

    // The single-tag report.
    security_tab = 1316,
    graph_tab = 379,
    cursor_tab = 377,
    data_security = 411,
    standard_security = 1591,
    graph_saved = 1590,
    bad_log_checksum = 1118,
    first_of_cursor_titles = 420,
    first_of_division_titles = 423,
    maximum = 427,
    minimum = 428,
    mean = 429,
    range = 430,
    descriptor_prompt = 1583,
    descriptor_not_set = 1581,

    // Pictures and the archive.
    graph_copied = 400,
    file_name = 946,
};

} // namespace zento::text_id
