/*
 * Draws a label for the tag in the shown download, saves it as a picture file and prints it on
 * request. label_rows() turns the tag's record into rows of caption and value pairs, and
 * Draw_Manifest_Label() sets them in fixed columns on a page measured in label units. Saving is
 * part of drawing, so a print also renews the file, and a failed save stops the print.
 */
#include "app/older_tag/manifest_label.h"

#include "app/core/conversions.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/family.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/mission_summary.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/older_tag/older_tag_rules.h"
#include "app/older_tag/tag_blocks.h"
#include "app/output/output_texts.h"
#include "platform/emf.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/page.h"
#include "platform/printer.h"

#include <QDir>
#include <QImage>

#include <vector>

namespace zento {
namespace {

constexpr QSize label_units(2000, 550);
constexpr QSizeF label_inches(2.38, 1.38);
constexpr double millimetres_per_inch = 25.4;
constexpr PageFont label_font{.height = 50, .width = 20};
constexpr int first_row = 20;
constexpr int row_pitch = 60;
// Left edges of the cells, in label units: caption, value, caption, value. A row may have at most
// four cells.
constexpr int columns[] = {30, 500, 1030, 1500};
constexpr int right_margin = 1980;

QString label_set_point(float set_point, int delay)
{
    // A delay of zero marks an alarm that is not in use, whatever its set point says.
    if (delay == 0)
        return "Not Set";
    // Readings that are not temperatures are shown as plain numbers, without conversion or unit.
    if (!shown_download().legacy.temperature_readings)
        return single_text(set_point);
    return signed_text(to_display_temperature(set_point), 1) + Get_Temperature_Unit_Text();
}

QString owner_text(const TAG_INFO& tag)
{
    if (!is_older_vt451(tag.logger_type))
        return "Not supported";
    const QString owner = tag.owner_manifest_text.trimmed();
    return is_unwritten(owner) ? not_set_text() : owner;
}

std::vector<QStringList> label_rows(const TAG_INFO& tag)
{
    std::vector<QStringList> rows{
        {"Logger Serial No.: ", tag.manufacturer_serial_no.trimmed(),
         "Logger Tag No.: ", QString::number(tag.customer_tag_number)},
        {"Hi Alarm Setpoint:", label_set_point(tag.alarm_max_temperature, tag.alarm_max_time),
         "Lo Alarm Setpoint:", label_set_point(tag.alarm_min_temperature, tag.alarm_min_time)},
        {"Issue Time/Date: ", mission_date_text(tag.start_datetime) + " - " + mission_time_text(tag.start_datetime)},
        {"Owner Manifest: ", owner_text(tag)},
    };
    const QStringList lines = user_manifest_lines(tag);
    const bool vt451 = is_older_vt451(tag.logger_type);
    // A VT451 has three manifest lines and the others two, so user_manifest_lines() must give at
    // least that many. With the four rows above, that makes seven rows or six.
    for (int line = 0; line < (vt451 ? 3 : 2); ++line)
        rows.push_back({QString("User Manifest %1: ").arg(line + 1), vt451 ? lines[line].trimmed() : lines[line]});
    return rows;
}

void save_label(const QPicture& label)
{
    QImage image(label_units, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before the label is
    // painted.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is encoded.
        QPainter painter(&image);
        paint_picture(painter, label, image.rect());
    }
    const QDir folder(QDir(program_folder()).filePath("Res"));
    make_folder(folder.path());
    // The size is passed in millimetres: 2.38 by 1.38 inches become 60.452 by 35.052.
    write_file(folder.filePath("manifest.emf"), encode_emf(image, label_inches * millimetres_per_inch));
}

void print_label(const QPicture& label, const QString& title)
{
    PrintJob job(title);
    const QRectF sheet = job.begin_sheet();
    const QPaintDevice& printer = *job.painter().device();
    // Inches times dots per inch keep the printed size the same on any printer: at 600 dpi the
    // label is 1428 by 828 dots.
    const QSizeF size(label_inches.width() * printer.logicalDpiX(), label_inches.height() * printer.logicalDpiY());
    paint_picture(job.painter(), label, QRectF(sheet.topLeft(), size));
    job.finish();
}

} // namespace

QPicture Draw_Manifest_Label()
{
    Page page(label_units);
    page.set_font(label_font);
    page.box(1, 1, label_units.width() - 1, label_units.height() - 1);
    for (int y = first_row; const QStringList& row : label_rows(shown_download().legacy_tag().Current_Tag_Info)) {
        for (int cell = 0; cell < row.size(); ++cell) {
            // A cell reaches to the next column, and the last one to the right margin. In a row of
            // two the value gets 1980 - 500 = 1480 units; in a row of four it gets 1030 - 500 =
            // 530.
            const int end = cell + 1 < row.size() ? columns[cell + 1] : right_margin;
            page.text(columns[cell], y, row[cell], end - columns[cell]);
        }
        y += row_pitch;
    }
    QPicture label = page.finish();
    save_label(label);
    return label;
}

LabelPrintOutcome print_manifest_label_silently()
{
    const QString title = is_older_vt451(shown_download().legacy_tag().Current_Tag_Info.logger_type)
                              ? "VT451T Manifest Label"
                              : "VT450T Manifest Label";
    // Asked before anything is drawn, so a cancelled print leaves the saved picture untouched.
    if (!choose_print(title, 1))
        return {.cancelled = true};

    try {
        // The label is drawn and saved before print_label() opens the print job, so a Failure in
        // saving leaves no job begun.
        print_label(Draw_Manifest_Label(), title);
    } catch (const Failure& failure) {
        return {.failure = failure.text()};
    }
    return {};
}

} // namespace zento
