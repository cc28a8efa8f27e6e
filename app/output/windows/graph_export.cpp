/*
 * Takes a chart or a captured image out to a file, the clipboard, the mail window or a report. The
 * file exports share one route: an ExportKind supplies the INI key, first name and filter, the
 * user picks a path, and a callback writes the file. Pictures are tested for null before they are
 * saved, mailed or copied.
 */
#include "app/output/windows/graph_export.h"

#include "app/core/ini_values.h"
#include "app/core/locale_info.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/output/chart_text.h"
#include "app/output/text_ids.h"
#include "app/output/windows/custom_export_window.h"
#include "app/output/windows/email_window.h"
#include "platform/chart.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

namespace zento {
namespace {

const QString export_section = QStringLiteral("EXPORT");
constexpr QSize jpeg_size{1250, 1000};

/// A kind of export: the key under which its last path is kept, its first file name and its dialog's filter.
struct ExportKind {
    const char* key;
    const char* first_name;
    const char* filter; ///< Its key in the language file.
};

constexpr ExportKind csv_export{"PATH_CSV", "EXPORT.CSV", "FILTER_CSV"};
constexpr ExportKind text_export{"PATH_TXT", "EXPORT.TXT", "FILTER_TXT"};
constexpr ExportKind jpeg_export{"PATH_JPG", "EXPORT.JPG", "FILTER_JPG"};
constexpr ExportKind bitmap_export{"PATH_BMP", "EXPORT.BMP", "FILTER_BMP"};
constexpr ExportKind metafile_export{"PATH_META", "EXPORT.emf", "FILTER_EMF"};

QString scratch_folder()
{
    QString folder = program_folder() + "/Res";
    make_folder(folder);
    return folder;
}

// Whatever is neither Jpeg nor Bitmap counts as a metafile, so a further format would need its own
// branch here.
const ExportKind& kind_of(PictureFormat format)
{
    return format == PictureFormat::Jpeg     ? jpeg_export
           : format == PictureFormat::Bitmap ? bitmap_export
                                             : metafile_export;
}

// With nothing stored under PATH_CSV the proposal is EXPORT.CSV in the documents folder; otherwise
// the stored path is returned as it stands.
QString proposed_path(const ExportKind& kind)
{
    const QString remembered = Read_Ini_String(Main_Ini_File(), export_section, kind.key);
    // The program's own folder is no place for the user's files.
    return remembered == missing_value ? documents_folder() + '/' + kind.first_name : remembered;
}

/// Asks for a path, and keeps it for the next dialog only once `write` has put the file there: a folder that
/// failed must not be proposed again.
void export_to_chosen_path(const ExportKind& kind, const std::function<bool(const QString&)>& write)
{
    auto path = ask_save_path({}, proposed_path(kind), language_text("EXPORT_MENU", kind.filter));
    if (path && write(*path))
        Write_Ini_String(Main_Ini_File(), export_section, kind.key, *path);
}

// It shows the warning itself, so callers simply return when it gives false.
bool captured(const QImage& picture)
{
    if (picture.isNull())
        show_warning(message_text("ERROR"));
    return !picture.isNull();
}

void export_at_size(Chart& chart, PictureFormat format, QSize pixels)
{
    // The picture is made before the dialog opens. No path is asked for when there is nothing to
    // save, and the file shows the chart as it was when the command began.
    const QImage picture = chart.picture(pixels);
    if (!captured(picture))
        return;
    export_to_chosen_path(kind_of(format), [&](const QString& path) {
        // The guard's result goes back to export_to_chosen_path(), which keeps the path only if
        // this is true.
        return run_guarded([&] { write_picture(path, picture, format); });
    });
}

} // namespace

void Setup_Export_Paths()
{
    // A path that is already stored is left alone, so calling this again does not undo the user's
    // choices.
    for (const ExportKind& kind : {csv_export, jpeg_export, bitmap_export, metafile_export}) {
        if (Read_Ini_String(Main_Ini_File(), export_section, kind.key) == missing_value)
            Write_Ini_String(Main_Ini_File(), export_section, kind.key, proposed_path(kind));
    }
}

void export_table(const std::function<bool(const QString&)>& write)
{
    // The Swiss case uses the same kind as export_custom_text(). Both then share PATH_TXT, and
    // each proposes the path last used by the other.
    export_to_chosen_path(Is_Locale_Switzerland() ? text_export : csv_export, write);
}

void export_picture(Chart& chart, PictureFormat format)
{
    export_at_size(chart, format, format == PictureFormat::Jpeg ? jpeg_size : chart.size());
}

void export_custom_picture(Chart& chart)
{
    frmCustom_Export dialog(chart.size());
    if (dialog.show_modal())
        export_at_size(chart, dialog.format(), dialog.pixels());
}

void export_custom_text(Chart& chart)
{
    export_to_chosen_path(text_export, [&](const QString& path) {
        return run_guarded([&] { write_file(path, chart_readings_text(chart.scene()).toUtf8()); });
    });
}

void email_picture(const QImage& picture)
{
    if (!captured(picture))
        return;
    run_guarded([&] {
        const QString path = scratch_folder() + "/email.bmp";
        // Set up before the writing starts, so a partly written picture is removed too. Since
        // show_modal() returns only when the window is done, the file is there for as long as the
        // window may attach it.
        const auto discard = qScopeGuard([&] { QFile::remove(path); });
        write_picture(path, picture, PictureFormat::Bitmap);
        frmEmail(path).show_modal();
    });
}

void copy_picture(const QImage& picture)
{
    if (picture.isNull()) {
        show_information(message_text("ERROR"));
        return;
    }
    QGuiApplication::clipboard()->setImage(picture);
    show_information(resource_text(text_id::graph_copied));
}

QImage Capture_Window(QWidget& window)
{
    return window.grab().toImage();
}

QImage Capture_Window(QWidget* window)
{
    if (window)
        return Capture_Window(*window);
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the result is a null image, which email_picture() and copy_picture() answer
    // with a message.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

Drawing report_drawing(Chart& chart)
{
    // The function keeps a reference to the chart, so the chart must outlive it. The look is read
    // at each call, so a report follows changes made on the screen after the function was created.
    return [&chart](QPainter& painter, const QRectF& target) {
        const ChartLook on_screen = chart.scene().look;
        // The guard gives the screen its look back even if drawing throws.
        const auto restore = qScopeGuard([&] { chart.set_look(on_screen); });
        ChartLook on_paper = on_screen;
        // Only the font step and the line width return to the defaults of ChartLook; the rest of
        // the look is carried over from the screen.
        on_paper.font_step = ChartLook().font_step;
        on_paper.line_width = ChartLook().line_width;
        chart.set_look(on_paper);
        chart.draw(painter, target, Chart::Legend::Always);
    };
}

} // namespace zento
