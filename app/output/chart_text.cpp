/*
 * Turns the traces of a chart into tab-separated text with Windows line ends, written with the
 * default locale's number format.
 */
#include "app/output/chart_text.h"

#include "app/core/local_dates.h"
#include "platform/chart_scene.h"

#include <QLocale>

#include <cmath>

namespace zento {

QString chart_readings_text(const ChartScene& scene)
{
    QString text = scene.title + "\r\n";
    if (!scene.subtitle.isEmpty())
        text += scene.subtitle + "\r\n";
    for (const ChartTrace& trace : scene.traces) {
        if (!trace.visible || !trace.dates || !trace.values)
            continue;
        text += "\r\n" + trace.label + '\t' + scene.axes.at(trace.axis).title + "\r\n";
        // Dates and values are separate lists, so the shorter one sets the limit and neither is
        // read past its end.
        const std::size_t count = std::min(trace.dates->size(), trace.values->size());
        for (std::size_t point = 0; point < count; ++point) {
            const float value = (*trace.values)[point];
            // A gap is stored as a value that is not finite, such as NaN.
            if (!std::isfinite(value))
                continue;
            text += Format_Local_Date((*trace.dates)[point] + trace.date_shift, true) + '\t' +
                    QLocale().toString(value, 'g', 7) + "\r\n";
        }
    }
    return text;
}

} // namespace zento
