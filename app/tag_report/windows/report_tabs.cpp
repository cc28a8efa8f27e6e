/*
 * Builds the three pages below the graph and fills their labels. The labels are made once, in the
 * constructor, and the show methods only replace their contents, so nothing of the tag is kept
 * here. show_security sets the security page when a report is built, and show_saved may overwrite
 * it once the download is stored. Divisions and cursor readings are passed in again as the chart
 * changes.
 */
#include "app/tag_report/windows/report_tabs.h"

#include "app/core/local_dates.h"
#include "app/core/texts.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace zento {
namespace {

constexpr int value_column_width = 110;
constexpr int statistics_rows = 3;

QLabel* title_label(const QString& text)
{
    QLabel* label = plain_label(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QGridLayout* page_grid(QWidget* page, int columns)
{
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(16);
    // The stretch goes to the empty column just after the used ones, which keeps the fields packed
    // to the left when the window is wide.
    grid->setColumnStretch(columns, 1);
    return grid;
}

QString span_text(double days)
{
    // The second cursor may stand before the first, so the sign is dropped.
    return Format_Day_Span_Text(std::abs(days));
}

QString signature_text(const char* key, const QString& signature)
{
    // Without a name the whole text is empty, so that no caption stands alone.
    const QString name = Remove_Nul_Chars(signature);
    return name.isEmpty() ? QString() : report_text(key) + ' ' + name;
}

} // namespace

QLabel* plain_label(const QString& text)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

ReportTabs::ReportTabs()
    : lblData_Security(plain_label()), lblData_Security_Method(plain_label()), lblValidated1(plain_label()),
      lblValidated_2(plain_label())
{
    // The order of these calls must match the enum Tab, whose values serve as page indexes here
    // and in the report window.
    addTab(security_page(), resource_text(text_id::security_tab));
    addTab(graph_page(), resource_text(text_id::graph_tab));
    addTab(cursor_page(), resource_text(text_id::cursor_tab));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// `pair` counts columns two at a time: pair 2 puts its title in column 4 and its value in column
// 5.
ReportTabs::Field ReportTabs::add_field(QGridLayout& grid, int row, int pair, const QString& title)
{
    const Field field{title_label(title), plain_label()};
    grid.addWidget(field.title, row, 2 * pair);
    grid.addWidget(field.value, row, 2 * pair + 1);
    grid.setColumnMinimumWidth(2 * pair + 1, value_column_width);
    return field;
}

QWidget* ReportTabs::security_page()
{
    auto* page = new QWidget;
    QGridLayout* grid = page_grid(page, 3);
    grid->addWidget(title_label(resource_text(text_id::data_security)), 0, 0);
    grid->addWidget(lblData_Security, 0, 1);
    grid->addWidget(lblData_Security_Method, 0, 2);
    grid->addWidget(lblValidated1, 1, 1, 1, 2);
    grid->addWidget(lblValidated_2, 2, 1, 1, 2);
    return page;
}

QWidget* ReportTabs::graph_page()
{
    auto* page = new QWidget;
    QGridLayout* grid = page_grid(page, 8);
    // Fills downwards, three to a column: index 4 lands in row 1, pair 1. The titles stay empty
    // until show_statistics sets them.
    for (int index = 0; index < std::ssize(statistics_); ++index)
        statistics_[index] = add_field(*grid, index % statistics_rows, index / statistics_rows);
    // Continues to the right of the statistics, two to a column: index 3 lands in row 1, pair 3.
    // The title ids must follow one another in the order of divisions_.
    for (int index = 0; index < std::ssize(divisions_); ++index)
        divisions_[index] =
            add_field(*grid, index % 2, 2 + index / 2, resource_text(text_id::first_of_division_titles + index)).value;
    return page;
}

QWidget* ReportTabs::cursor_page()
{
    auto* page = new QWidget;
    QGridLayout* grid = page_grid(page, 3);
    // The rows are the first cursor, the second cursor and the difference between them, as
    // show_cursors fills them.
    for (int row = 0; row < std::ssize(cursor_times_); ++row) {
        cursor_times_[row] = add_field(*grid, row, 0, resource_text(text_id::first_of_cursor_titles + row)).value;
        cursor_values_[row] = plain_label();
        grid->addWidget(cursor_values_[row], row, 2);
    }
    return page;
}

void ReportTabs::show_method(const QString& text, const QColor& colour)
{
    QPalette colours = lblData_Security_Method->palette();
    colours.setColor(QPalette::WindowText, colour);
    lblData_Security_Method->setPalette(colours);
    lblData_Security_Method->setText(text);
}

// Signatures appear only for a high-security tag. The page brought to the front depends on the
// outcome: a standard tag without checksum faults opens on the graph page, while a high-security
// tag that failed validation opens on the security page even if its checksums are good.
void ReportTabs::show_security(const TAG_INFO& tag)
{
    const bool high = tag.tag_security == high_security;
    lblData_Security->setText(high ? report_text(tag.hs_validation ? "HIGH_SECURITY" : "NOT_VALIDATED")
                                   : resource_text(text_id::standard_security));
    lblValidated1->setText(high ? signature_text("ISSUED_BY", tag.signed_issuer) : QString());
    lblValidated_2->setText(high ? signature_text("READ_BY", tag.signed_reader) : QString());

    const QString faults = checksum_faults(tag);
    show_method(faults, Qt::red);
    // Doubt about the data is the first thing that the reader must see.
    setCurrentIndex(faults.isEmpty() && (!high || tag.hs_validation) ? GraphInfo : DataSecurity);
}

void ReportTabs::show_saved(const TAG_INFO& tag)
{
    if (tag.log_checksum_good) {
        lblData_Security->setText(resource_text(text_id::standard_security));
        show_method(resource_text(text_id::graph_saved), Qt::blue);
    } else if (has_long_block(tag.logger_type)) {
        // A bad checksum is reported only for types with a long block; for the others the labels
        // stay as show_security left them.
        show_method(resource_text(text_id::bad_log_checksum), Qt::red);
    }
}

void ReportTabs::show_statistics(const std::vector<LabelledText>& lines)
{
    for (std::size_t index = 0; index < statistics_.size(); ++index) {
        // Missing lines are written as blanks, so no field keeps text from an earlier call. Lines
        // beyond the sixth are not shown.
        const LabelledText line = index < lines.size() ? lines[index] : LabelledText();
        statistics_[index].title->setText(line.label);
        statistics_[index].value->setText(line.text);
    }
}

void ReportTabs::show_divisions(const TAG_INFO& tag, ChartDivisions divisions)
{
    // Each step is followed by its half: a value step of 5 is shown as 5 and 2.5.
    divisions_[0]->setText(span_text(divisions.dates));
    divisions_[1]->setText(span_text(divisions.dates / 2));
    divisions_[2]->setText(distance_text(tag, divisions.values));
    divisions_[3]->setText(distance_text(tag, divisions.values / 2));
}

void ReportTabs::show_cursors(const TAG_INFO& tag, const CursorPoint& first, const CursorPoint& second)
{
    const std::array points{first, second};
    for (std::size_t row = 0; row < points.size(); ++row) {
        cursor_times_[row]->setText(Format_Local_Date(points[row].date, true));
        // Tests whether there is a value, not whether it differs from zero, so a reading of 0 is
        // shown as a reading.
        cursor_values_[row]->setText(points[row].value ? quantity_text(tag, *points[row].value)
                                                       : report_text("INVALID"));
    }
    cursor_times_.back()->setText(span_text(second.date - first.date));
    // Second minus first, with its sign: 20 and then 17.5 gives -2.5. The field is blank unless
    // both cursors stand on valid readings.
    cursor_values_.back()->setText(first.value && second.value ? quantity_text(tag, *second.value - *first.value)
                                                               : QString());
}

} // namespace zento
