/*
 * Builds the whole CSV export as one string: identity, manifests and set-points first, then a
 * table with one row for each reading, then an end mark. The values and units come through the
 * tag_texts functions, which consult the download on show, so the tag and readings passed in must
 * belong to that download. Nothing is written to disk here; the caller gets the text.
 */
#include "app/output/tag_csv.h"

#include "app/core/local_dates.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"
#include "platform/clock.h"
#include "platform/csv.h"

#include <QStringList>

namespace zento {
namespace {

QStringList identity_lines(const TAG_INFO& tag)
{
    return {
        "Logger Type: " + branded_model(tag.logger_type),
        resource_text(text_id::summary_serial) + Remove_Nul_Chars(tag.manufacturer_serial_no),
        resource_text(text_id::summary_issued) + Format_Local_Date(tag.start_datetime, true),
        resource_text(text_id::customer_tag_number) + QString::number(tag.customer_tag_number),
        resource_text(text_id::manufactured) + " = " + Format_Local_Date(tag.date_of_manufacture, false),
        resource_text(text_id::last_calibration) + " = " + Format_Local_Date(tag.date_of_calibration, false),
    };
}

QStringList manifest_lines(const TAG_INFO& tag)
{
    const bool long_block = has_long_block(tag.logger_type);
    // 1-Wire types have an owner's manifest without the long block, so their user manifest still
    // comes from manifest_text.
    const bool has_owner = long_block || is_onewire_type(tag.logger_type);
    return {
        resource_text(text_id::user_manifest) + '=' +
            Remove_Nul_Chars(long_block ? tag.user_manifest_text : tag.manifest_text),
        resource_text(text_id::owner_manifest) + '=' +
            (has_owner ? Remove_Nul_Chars(tag.owner_manifest_text) : " Not Supported"),
    };
}

QString set_point_line(const TAG_INFO& tag, int label, float set_point, int delay)
{
    // The delay decides whether an alarm counts as set. With a delay of 0 the stored set-point is
    // ignored, whatever its value.
    return resource_text(label) + "= " + (delay == 0 ? "Not Set" : set_point_text(tag, set_point, 2, {}));
}

QString value_heading(const TAG_INFO& tag)
{
    // Temperature is tested first, then engineering units; what remains is electrical, where two
    // types measure current and the others voltage.
    if (shown_download().legacy.temperature_readings)
        return resource_text(text_id::temperature_heading) + shown_unit(tag);
    if (!shown_download().legacy.electrical_units)
        return "Process Variable (" + shown_unit(tag) + ')';
    return tag.logger_type == TYPE_VT410I || tag.logger_type == TYPE_VT411I ? "Current mA" : "Voltage";
}

} // namespace

QString tag_csv_text(const TAG_INFO& tag, std::span<const TAG_READING> readings)
{
    // A decimal comma would split 21,5 into two fields, so such systems get the semicolon between
    // fields.
    const QChar separator = Machine_Info.decimal_char == ',' ? ';' : ',';

    QStringList lines{"Zento file export",
                      {},
                      resource_text(text_id::created_on) + Format_Local_Date(the_clock().now(), true),
                      {},
                      {}};
    lines << identity_lines(tag) << manifest_lines(tag) << QString()
          << set_point_line(tag, text_id::low_set_point, tag.alarm_min_temperature, tag.alarm_min_time)
          << set_point_line(tag, text_id::high_set_point, tag.alarm_max_temperature, tag.alarm_max_time);
    // Each of these lines is one field, and a manifest may hold the separator.
    for (QString& line : lines)
        line = csv_field(line, separator);

    // Fields are escaped one by one before joining. Table rows must be added after the loop above,
    // which would otherwise treat a joined row as a single field and escape its separators.
    const auto row = [separator](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << csv_field(field, separator);
        return quoted.join(separator);
    };
    lines << QString()
          << row({resource_text(text_id::index_heading), resource_text(text_id::date_heading), value_heading(tag),
                  " Alarm Info; "});
    // The index counts from 1 in the order of the span; readings without an alarm keep their row,
    // with an empty last field.
    int number = 0;
    for (const TAG_READING& reading : readings) {
        lines << row({QString::number(++number), Format_Local_Date(reading.date, true),
                      value_text(shown_value(reading)), alarm_text(reading)});
    }
    // The empty last entry makes the join end the text with CR LF after the end mark.
    lines << QString() << QString() << csv_field(resource_text(text_id::end_of_file), separator) << QString();
    return lines.join("\r\n");
}

} // namespace zento
