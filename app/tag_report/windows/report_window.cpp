/*
 * Shows the legacy download as a chart, a table and a set of tabs, and keeps these in step.
 * Loading runs show_readings, which fills the table, builds the graph and then fills the tabs;
 * after that the chart's signals lead to follow_zoom and read_cursors. The download is a reference
 * to the one that the menu commands also use, so closing the window normally clears its readings.
 * A value range chosen by the user is held apart from the chart's own zoom, and both count as
 * zoomed.
 */
#include "app/tag_report/windows/report_window.h"

#include "app/core/conversions.h"
#include "app/core/local_dates.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/statistics.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"
#include "app/store/windows/unsaved_download.h"
#include "app/tag_report/readings_model.h"
#include "app/tag_report/windows/report_tabs.h"
#include "platform/chart.h"
#include "platform/colours.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

#include <cmath>
#include <limits>

namespace zento {
namespace {

constexpr int table_width = 470;
constexpr QColor high_alarm_colour(0xc8, 0x37, 0x2d);
constexpr QColor low_alarm_colour(0x1f, 0x6f, 0xb2);
constexpr QColor cursor_colour(0x2e, 0x8b, 0x57);

ChartTrace trace_of(const std::vector<TAG_READING>& readings)
{
    auto dates = std::make_shared<std::vector<double>>();
    auto values = std::make_shared<std::vector<float>>();
    for (const TAG_READING& reading : readings) {
        dates->push_back(reading.date);
        // An invalid reading keeps its place as NaN, so dates and values share their indexes.
        // nearest_reading later reports it as having no value.
        values->push_back(reading.value == invalid_reading ? std::numeric_limits<float>::quiet_NaN()
                                                           : static_cast<float>(shown_value(reading)));
    }
    return {.dates = dates, .values = values};
}

std::vector<ChartLevel> alarm_levels(const TAG_INFO& tag)
{
    std::vector<ChartLevel> levels;
    // An alarm time of 0 leaves out the line, whatever set point is stored.
    if (tag.alarm_max_time != 0)
        levels.push_back({0, shown_set_point(tag.alarm_max_temperature), resource_text(text_id::high_set_point),
                          high_alarm_colour, true});
    if (tag.alarm_min_time != 0)
        levels.push_back({0, shown_set_point(tag.alarm_min_temperature), resource_text(text_id::low_set_point),
                          low_alarm_colour, true});
    return levels;
}

/// Nothing lets the axis fit the readings.
std::optional<ChartRange> full_value_range()
{
    const SOFTWARE_SETTINGS& settings = Software_Settings;
    // The limits in the settings are temperatures, so they are not applied to other kinds of
    // reading.
    if (settings.graph_scaling == 0 || !shown_download().legacy.temperature_readings)
        return std::nullopt;
    return ChartRange{to_display_temperature(static_cast<float>(settings.graph_scale_min)),
                      to_display_temperature(static_cast<float>(settings.graph_scale_max))};
}

QString axis_title(const TAG_INFO& tag)
{
    // The tag's own descriptor names the axis only while engineering units are shown: "Pressure"
    // with the unit "bar" gives "Pressure (bar)". Otherwise the unit stands alone.
    const bool engineering = !shown_download().legacy.temperature_readings && !shown_download().legacy.electrical_units;
    const QString quantity = engineering ? Remove_Nul_Chars(tag.eng_descriptor) : QString();
    return quantity.isEmpty() ? shown_unit(tag) : quantity + " (" + shown_unit(tag) + ')';
}

/// Cursors read out real readings only, never a value between two.
CursorPoint nearest_reading(const ChartTrace& trace, DayNumber date)
{
    const std::vector<double>& dates = *trace.dates;
    // The trace must hold at least one reading, which place_cursors checks before it sets cursors.
    // Between readings at 10.0 and 10.5, a date of 10.2 gives the earlier one; the exact middle,
    // 10.25, gives the later one.
    const auto [previous, next] = Get_Reading_Index_From_Date(dates, date);
    const int index = date - dates[previous] < dates[next] - date ? previous : next;
    const float value = (*trace.values)[index];
    return {dates[index], std::isfinite(value) ? std::optional<double>(value) : std::nullopt};
}

} // namespace

frmGraphRpt::frmGraphRpt()
    : ChildForm("frmGraphRpt", Frame::Maximised), picGraph_Area(new Chart), FlxGrid(new QTableView),
      tabLogger_Info(new ReportTabs), download_(shown_download()), model_(new TagReadingsModel(this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(picGraph_Area, 0, 0);
    layout->addWidget(FlxGrid, 0, 1);
    layout->addWidget(tabLogger_Info, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    set_up_grid();
    picGraph_Area->setMinimumSize(320, 200);
    picGraph_Area->installEventFilter(this);

    connect(picGraph_Area, &Chart::zoom_changed, this, &frmGraphRpt::follow_zoom);
    connect(picGraph_Area, &Chart::cursor_moved, this, &frmGraphRpt::read_cursors);
    connect(picGraph_Area, &Chart::menu_requested, this, [] { shell().popup(MenuItem::mnuPopUP_Yaxis); });
    connect(tabLogger_Info, &QTabWidget::currentChanged, this, &frmGraphRpt::place_cursors);
    // The download can be stored from outside this window, so the window learns of it by signal.
    // The connection ends when the window is destroyed.
    connect(&download_, &ShownDownload::stored, this, &frmGraphRpt::download_saved);
}

const TAG_INFO& frmGraphRpt::tag() const
{
    return download_.legacy_tag().Current_Tag_Info;
}

void frmGraphRpt::set_up_grid()
{
    FlxGrid->setModel(model_);
    FlxGrid->setFixedWidth(table_width);
    FlxGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FlxGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab then moves on to the next widget instead of going from cell to cell.
    FlxGrid->setTabKeyNavigation(false);
    FlxGrid->setWordWrap(false);
    FlxGrid->setCornerButtonEnabled(false);
    FlxGrid->horizontalHeader()->setStretchLastSection(true);
    FlxGrid->horizontalHeader()->setSectionsClickable(false);
    FlxGrid->verticalHeader()->setSectionsClickable(false);
    FlxGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FlxGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Both filters are needed: key presses reach the table itself, but mouse releases go to its
    // viewport.
    FlxGrid->installEventFilter(this);
    FlxGrid->viewport()->installEventFilter(this);
}

void frmGraphRpt::on_load()
{
    shell().Set_Main_Menu_State(name(), false);
    show_readings();
}

bool frmGraphRpt::can_unload()
{
    // The order matters: while frmAnalysis is loaded the answer is no, without may_close_download
    // being called.
    return !Is_Form_Loaded("frmAnalysis") && may_close_download(download_);
}

void frmGraphRpt::on_unload()
{
    unload_form("frmGraph_Info");
    shell().Set_Main_Menu_State(name(), true);
    // In these two cases the record and its readings must outlive the window; ReDraw_Graph, for
    // one, analyses them again straight afterwards.
    if (redraw_in_progress || Is_Form_Loaded("frmConfig"))
        return;
    Reset_Logger_Record(download_.legacy_tag());
    download_.legacy_tag().Tag_Readings.clear();
}

// Consumes no event of its own; it only queues work that runs once control is back in the event
// loop. Marks are therefore toggled on the finished selection, and the divisions are read after
// the chart has taken its new size.
bool frmGraphRpt::eventFilter(QObject* watched, QEvent* event)
{
    const bool released = watched == FlxGrid->viewport() && event->type() == QEvent::MouseButtonRelease;
    const bool space = watched == FlxGrid && event->type() == QEvent::KeyPress &&
                       static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    // Both wait until the widget has handled the event itself.
    if (released || space)
        QTimer::singleShot(0, this, &frmGraphRpt::toggle_selected_rows);
    else if (watched == picGraph_Area && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &frmGraphRpt::show_divisions);
    return ChildForm::eventFilter(watched, event);
}

void frmGraphRpt::show_readings()
{
    const TAG_INFO& tag = this->tag();
    setWindowTitle(branded_model(tag.logger_type) + " - " + Remove_Nul_Chars(tag.manufacturer_serial_no));

    // Remembers the setting as it was at this build, since it may change while the window is open.
    has_table_ = Software_Settings.show_table;
    // A hidden table gets no rows at all, so nothing can be marked or printed from it.
    model_->set_readings(has_table_ ? download_.legacy_tag().Tag_Readings : std::vector<TAG_READING>(), tag);
    FlxGrid->setVisible(has_table_);
    FlxGrid->resizeColumnsToContents();
    setFocusProxy(has_table_ ? static_cast<QWidget*>(FlxGrid) : picGraph_Area);

    build_graph();
    tabLogger_Info->show_statistics(statistics_lines(tag, download_.legacy_tag().Tag_Readings));
    tabLogger_Info->show_security(tag);
}

// show_readings must have set the window title first, as the chart copies it. The trace has to be
// added before redraw(), which colours trace 0, and unzoom() comes last because it updates the
// divisions and cursors from the finished graph.
void frmGraphRpt::build_graph()
{
    picGraph_Area->clear();
    picGraph_Area->set_title(windowTitle());
    picGraph_Area->set_time_axis({}, [](double date) { return Format_Local_Date(date, false); });
    picGraph_Area->add_axis({axis_title(tag())});
    picGraph_Area->add_trace(trace_of(download_.legacy_tag().Tag_Readings));
    picGraph_Area->set_levels(alarm_levels(tag()));
    redraw();
    unzoom();
}

void frmGraphRpt::redraw()
{
    ChartLook look;
    look.fine_grid = true;
    look.markers = reading_markers;
    // Scales the default width; a setting of 0 or less counts as 1, so the trace cannot vanish.
    look.line_width *= std::max(1, Software_Settings.trace_width);
    picGraph_Area->set_look(look);
    picGraph_Area->set_subtitle(Remove_Nul_Chars(tag().graph_title));
    picGraph_Area->set_trace_colour(0, from_stored_colour(Software_Settings.trace_colour));
}

bool frmGraphRpt::is_zoomed() const
{
    return chosen_values_ || picGraph_Area->is_zoomed();
}

void frmGraphRpt::set_value_range(ChartRange range)
{
    chosen_values_ = range;
    picGraph_Area->set_axis_range(0, range);
    // A zoom carries its own value range, so it is replaced by one with the same dates and the new
    // values. Otherwise the new range would not show until the zoom was undone.
    if (const auto zoom = picGraph_Area->scene().zoom)
        picGraph_Area->zoom_to({zoom->dates, {range}});
    follow_zoom();
}

void frmGraphRpt::unzoom()
{
    // Cleared before follow_zoom, which would otherwise still find the report zoomed and leave the
    // commands enabled.
    chosen_values_.reset();
    picGraph_Area->set_axis_range(0, full_value_range());
    picGraph_Area->undo_zoom();
    follow_zoom();
}

void frmGraphRpt::follow_zoom()
{
    for (const MenuItem item : {MenuItem::ButtonUnZoom, MenuItem::mnuUnZoom_Graph, MenuItem::mnuPOP_UNZOOM})
        shell().action(item).setEnabled(is_zoomed());
    shell().action(MenuItem::mnuUnZoom_Graph).setVisible(is_zoomed());
    show_divisions();
    // Puts the cursors back at their starting places in the new range, since the old ones may lie
    // outside it.
    place_cursors();
}

void frmGraphRpt::show_divisions()
{
    tabLogger_Info->show_divisions(tag(), picGraph_Area->divisions(0));
}

void frmGraphRpt::place_cursors()
{
    // Cursors are shown only while their page is in front, and only when there are readings for
    // them to stand on.
    if (tabLogger_Info->currentIndex() != ReportTabs::CursorInfo || !picGraph_Area->scene().data_dates()) {
        picGraph_Area->set_cursors({});
        return;
    }
    // They start a quarter of the way in from either end: for dates from 100 to 108, at 102 and
    // 106. read_cursors then moves them onto readings.
    const ChartRange dates = picGraph_Area->scene().shown_dates();
    picGraph_Area->set_cursors(
        {{dates.low + dates.size() / 4, "1", cursor_colour}, {dates.high - dates.size() / 4, "2", cursor_colour}});
    read_cursors();
}

// Needs the cursors that place_cursors set, as it takes the first and last of the list. Both are
// moved to the date of the nearest reading, so a dragged cursor snaps to it and the tab shows
// exactly what the chart marks.
void frmGraphRpt::read_cursors()
{
    const ChartTrace& trace = picGraph_Area->scene().traces.front();
    std::vector<ChartCursor> cursors = picGraph_Area->scene().cursors;
    const CursorPoint first = nearest_reading(trace, cursors.front().date);
    const CursorPoint second = nearest_reading(trace, cursors.back().date);
    cursors.front().date = first.date;
    cursors.back().date = second.date;
    picGraph_Area->set_cursors(cursors);

    tabLogger_Info->show_cursors(tag(), first, second);
}

void frmGraphRpt::toggle_selected_rows()
{
    // Toggling means that selecting a marked row again removes its mark.
    for (const QModelIndex& row : FlxGrid->selectionModel()->selectedRows())
        model_->toggle_mark(row.row());
    // Without this, the next key press or click could toggle the same rows a second time.
    FlxGrid->clearSelection();

    QAction& print_selected = shell().action(MenuItem::mnuPrint_Selected_Table);
    print_selected.setVisible(model_->has_marked_rows());
    print_selected.setEnabled(model_->has_marked_rows());
}

void frmGraphRpt::download_saved()
{
    // A window that has been closed waits to be deleted; it shows nothing any more.
    if (!is_loaded())
        return;
    tabLogger_Info->show_saved(tag());
    // Reads the tag's title and the settings again, so a descriptor changed before saving is
    // shown.
    redraw();
}

} // namespace zento
