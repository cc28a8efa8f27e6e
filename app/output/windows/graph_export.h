#pragma once

#include "app/output/picture_file.h"
#include "platform/page.h"

#include <QImage>
#include <QString>

#include <functional>

/// The commands that take a chart's picture out of the program. Each reports its own failures.
namespace zento {

class Chart;

/// Gives each kind of export a first path to propose.
void Setup_Export_Paths();

/// Asks where the readings table is to go and lets `write` put it there; the path is remembered when that worked.
void export_table(const std::function<bool(const QString&)>& write);

/// Asks for a file and writes the chart to it: a JPEG at its fixed size, anything else as large as on the screen.
void export_picture(Chart& chart, PictureFormat format);

/// The same, after asking for the format and the size.
void export_custom_picture(Chart& chart);

/// Asks for a text file and writes the readings of the chart's visible traces to it.
void export_custom_text(Chart& chart);

/// Shows the mail window with the picture as its attachment.
void email_picture(const QImage& picture);

void copy_picture(const QImage& picture);

/// A widget as the screen shows it.
QImage Capture_Window(QWidget& window);
/// The same; without a widget, the whole screen that the program is on.
QImage Capture_Window(QWidget* window);

/// The chart as reports draw it: with its legend, and with fonts and lines that suit paper. The screen keeps its look.
Drawing report_drawing(Chart& chart);

} // namespace zento
