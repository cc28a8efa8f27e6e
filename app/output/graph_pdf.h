#pragma once

#include "app/output/text_table.h"
#include "platform/page.h"

#include <QColor>
#include <QStringList>

#include <vector>

namespace zento {

class PdfDocument;
struct Logger;

/// A line of the statistics table: name, description, input type, maximum, minimum, mean, deviation, MKT, the
/// lethality when that is calculated, and last the alarm state.
struct StatisticsRow {
    QStringList cells;
    QColor colour = Qt::black;
};

/// What the graph window shows, as the report prints it.
struct GraphReport {
    Drawing graph;

    // Whole lines, each with its label.
    QString type;
    QString serial;
    QString reading_count;
    QString calibration;
    QString manifest;
    QString sample_rate;

    QStringList statistics_headings;
    std::vector<StatisticsRow> channels;

    TextTable readings; ///< column 1 is the date and time
};

/// The number of pages that the readings add to the report.
int count_data_pages(const TextTable& readings);

/// Adds the pages of readings, numbered from 2.
void Draw_Pdf_Data_Table(PdfDocument& pdf, const TextTable& readings, const QString& owner_manifest);

/// The pages of the enhanced print of one logger.
void draw_single_graph_pdf(PdfDocument& pdf, const Logger& logger, const GraphReport& report);

} // namespace zento
