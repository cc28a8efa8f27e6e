#include "app/graph/csv_export.h"

#include "app/core/local_dates.h"
#include "app/core/locale_info.h"
#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zento {
namespace {

constexpr char bad_checksum[] = " [Bad Checksum!]";
constexpr int bad_checksum_lines = 5;

QChar field_separator()
{
    if (Is_Locale_Switzerland())
        return '\t';
    return Software_Settings.decimal_char == ',' ? ';' : ',';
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
    const bool suspect = Software_Settings.data_in_file && Software_Settings.checksum_failed;
    QByteArray file;
    const auto write_line = [&](const QString& line) { file += line.toUtf8() + "\r\n"; };

    write_line("Zento Export.");
    for (int i = 0; suspect && i < bad_checksum_lines; ++i)
        write_line(bad_checksum);
    write_line(export_text("CREATED") + separator + Format_Local_Date(the_clock().now(), true));
    write_line(export_text("TYPE") + separator + Get_Branded_Model_Name(logger.TypeString));
    write_line(export_text("SERIAL") + separator + logger.Serial_No);
    write_line(export_text("READINGS") + separator + QString::number(readings.data_rows));
    write_line({});
    for (const QStringList& channel : channels)
        write_line(channel.join(separator) + separator);
    write_line({});

    for (int row = 0; row <= readings.data_rows; ++row) {
        QString line;
        for (int column = 0; column < readings.columns; ++column)
            line += readings.text(row, column) + separator;
        write_line(suspect ? line + bad_checksum + separator : line);
    }
    write_line({});
    write_line(export_text("END_OF_FILE"));
    write_file(path, file);
}

} // namespace zento
