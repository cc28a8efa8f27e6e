/*
 * Builds the whole export in memory, then writes it with one call at the end. The title comes
 * first, then any checksum warnings, the facts about the logger, the channel table, the readings
 * and a closing line, with blank lines between the blocks. One separator, chosen at the start,
 * serves all of them.
 */
#include "app/graph/csv_export.h"

#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/logger_types.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "platform/clock.h"
#include "platform/csv.h"
#include "platform/files.h"

namespace zento {
namespace {

constexpr char bad_checksum[] = " [Bad Checksum!]";
constexpr int bad_checksum_lines = 5;

QChar field_separator()
{
    if (Is_Locale_Switzerland())
        return '\t';
    // Where the comma is the decimal sign it cannot also part the fields, or 21,5 would fall into
    // two columns.
    return Machine_Info.decimal_char == ',' ? ';' : ',';
}

QString export_text(const QString& key)
{
    return language_text("EXPORT_FILE", key);
}

} // namespace

void write_readings_csv(const QString& path, const Logger& logger, const QList<QStringList>& channels,
                        const TextTable& readings)
{
    const QChar separator = field_separator();
    // Both flags are needed: a failed checksum marks the export only when the download's data is
    // in the file.
    const bool suspect = shown_download().data_in_file && shown_download().checksum_failed;
    QString file;
    const auto write_line = [&](const QString& line) { file += line + "\r\n"; };
    const auto write_pair = [&](const QString& label, const QString& value) {
        write_line(csv_field(label, separator) + separator + csv_field(value, separator));
    };

    write_line("Zento Export.");
    for (int i = 0; suspect && i < bad_checksum_lines; ++i)
        write_line(bad_checksum);
    write_pair(export_text("CREATED"), Format_Local_Date(the_clock().now(), true));
    write_pair(export_text("TYPE"), Get_Branded_Model_Name(logger.TypeString));
    write_pair(export_text("SERIAL"), logger.Serial_No);
    write_pair(export_text("READINGS"), QString::number(readings.data_rows));
    write_line({});
    for (const QStringList& channel : channels)
        write_line(csv_line(channel, separator));
    write_line({});

    // Row 0 comes on top of the counted data rows, hence the inclusive bound: three data rows give
    // four lines.
    for (int row = 0; row <= readings.data_rows; ++row) {
        QStringList cells;
        for (int column = 0; column < readings.columns; ++column)
            cells << readings.text(row, column);
        // An empty field keeps the mark apart from the row's last value.
        const QString line = csv_line(cells, separator);
        write_line(suspect ? line + separator + bad_checksum + separator : line);
    }
    write_line({});
    write_line(csv_field(export_text("END_OF_FILE"), separator));
    // Nothing touches the disk before this point.
    write_file(path, csv_file_bytes(file));
}

} // namespace zento
