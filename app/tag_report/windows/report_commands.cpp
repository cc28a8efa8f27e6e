/*
 * Applies the main window's commands to the report window, which is looked up afresh at the time
 * of a call and not held between calls. A command that changes what is shown first writes the
 * choice into the shared settings, the shown download or a static flag of the window. It then has
 * the graph drawn again in place, or calls ReDraw_Graph when the readings or the layout must be
 * built anew. Printing takes its content from the open report's chart and table model.
 */
#include "app/tag_report/windows/report_commands.h"

#include "app/core/common_texts.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/output/output_texts.h"
#include "app/output/tag_texts.h"
#include "app/output/text_ids.h"
#include "app/output/windows/table_print.h"
#include "app/tag_report/readings_model.h"
#include "app/tag_report/report_pages.h"
#include "app/tag_report/windows/analyse.h"
#include "app/tag_report/windows/axis_window.h"
#include "app/tag_report/windows/info_window.h"
#include "app/tag_report/windows/preview_window.h"
#include "app/tag_report/windows/report_window.h"
#include "platform/chart.h"
#include "platform/colours.h"
#include "platform/user_settings.h"

#include <QAction>
#include <QScopedValueRollback>

namespace zento {
namespace {

constexpr int longest_descriptor = 32;
constexpr int longest_title = 50;

QString company()
{
    // Trimmed so that a name of nothing but spaces counts as empty and default_title leaves out "
    // For ".
    return Software_Settings.company_name.trimmed();
}

/// "Zento Table For" and the company, or the like.
QString default_title(const QString& subject)
{
    return "Zento " + subject + (company().isEmpty() ? QString() : " For " + company());
}

QString ask_table_title()
{
    QString preset = default_title("Table");
    if (!ask_yes_no(resource_text(text_id::custom_title_question), Icon::Question, resource_text(text_id::table_print)))
        return preset;
    // The box takes no more than the page holds, and says so.
    const QString answer = ask_text({.prompt = resource_text(text_id::title_prompt),
                                     .title = resource_text(text_id::table_print),
                                     .preset = preset.left(longest_title),
                                     .maximum_length = longest_title})
                               .value_or(QString())
                               .trimmed();
    // Cancelling and emptying the box both end up here as an empty answer, which gives the full
    // preset. The second trim removes a space that the cut at 50 characters may leave at the end.
    return answer.isEmpty() ? preset : answer.left(longest_title).trimmed();
}

} // namespace

void ReDraw_Graph()
{
    if (!find_form<frmGraphRpt>())
        return;
    // With the data marked as saved for the moment, closing the report raises no question about
    // saving. The real value comes back when this function returns.
    const QScopedValueRollback no_question(shown_download().data_saved, true);
    // Makes on_unload return before it resets the logger record and clears the readings, which the
    // new analysis below still needs.
    const QScopedValueRollback keep_download(frmGraphRpt::redraw_in_progress, true);
    // The window can refuse to close, as it does while frmAnalysis is loaded; the old report then
    // simply stays.
    if (unload_form<frmGraphRpt>())
        analyse_legacy_download();
}

void Table_On()
{
    const auto* report = find_form<frmGraphRpt>();
    // has_table() tells how the open report was built, so a report that already has its table is
    // not rebuilt.
    if (!report || report->has_table())
        return;
    Software_Settings.show_table = true;
    ReDraw_Graph();
    shell().action(MenuItem::mnuShow_Table).setChecked(true);
}

void Redraw_Tag_Graph()
{
    if (auto* report = find_form<frmGraphRpt>())
        report->redraw();
}

void UnZoom_Tag_Graph()
{
    if (auto* report = find_form<frmGraphRpt>())
        report->unzoom();
}

void show_logger_information()
{
    if (find_form<frmGraphRpt>())
        show_form<frmGraph_Info>();
}

void set_report_axis()
{
    auto* report = find_form<frmGraphRpt>();
    if (!report)
        return;
    // The dialog starts from the value range now shown on axis 0, in the unit shown; cancelling it
    // changes nothing.
    frmYaxis_Change dialog(report->picGraph_Area->scene().shown_values(0), shown_unit(report->tag()));
    if (dialog.show_modal())
        report->set_value_range(dialog.range());
}

void choose_report_trace_colour()
{
    if (const auto* report = find_form<frmGraphRpt>()) {
        const Chart& graph = *report->picGraph_Area;
        shell().Show_Colour_Picker(from_stored_colour(Software_Settings.trace_colour),
                                   graph.mapToGlobal(graph.rect().center()));
    }
}

void set_reading_markers(bool shown)
{
    // The flag is static, so a choice made with no report open takes effect when the next one is
    // drawn.
    frmGraphRpt::reading_markers = shown;
    Redraw_Tag_Graph();
}

void set_table_shown(bool shown)
{
    // Must come before the rebuild, because show_readings reads this setting to decide whether the
    // table gets any rows.
    Software_Settings.show_table = shown;
    ReDraw_Graph();
    set_user_setting("Table", "Show_Table", shown ? "1" : "0");
}

void set_electrical_units(bool chosen)
{
    shown_download().legacy.electrical_units = chosen;
    // For other logger types the choice is only stored, and the report is left as it is.
    if (is_process_type(shown_download().legacy_tag().Current_Tag_Info.logger_type))
        ReDraw_Graph();
}

void change_log_descriptor()
{
    shown_download().ask_log_descriptor = false;
    // Once the data is in its file the descriptor can no longer be changed, so the menu item is
    // disabled too.
    if (!find_form<frmGraphRpt>() || shown_download().data_in_file) {
        shell().action(MenuItem::mnuChangeLogDescriptor).setEnabled(false);
        return;
    }

    TAG_INFO& tag = shown_download().legacy_tag().Current_Tag_Info;
    // A reference into the tag's own record: the assignment below changes the title that redraw()
    // reads.
    QString& descriptor = tag.graph_title;
    const QString present = Remove_Nul_Chars(descriptor);
    const QString proposal = current_model_name(tag) + ' ' + resource_text(common_text::for_company) + ' ' + company();
    if (const auto answer = ask_text({.prompt = resource_text(text_id::descriptor_prompt),
                                      .preset = (present.isEmpty() ? proposal : present).left(longest_descriptor),
                                      .maximum_length = longest_descriptor}))
        descriptor = answer->trimmed().left(longest_descriptor);
    Redraw_Tag_Graph();
    // Also reached after a cancelled box, so the notice appears whenever the tag is still left
    // without a descriptor.
    if (Remove_Nul_Chars(descriptor).isEmpty())
        show_information(resource_text(text_id::descriptor_not_set));
}

bool report_has_marked_rows()
{
    const auto* report = find_form<frmGraphRpt>();
    return report && report->readings().has_marked_rows();
}

void Print_Tag_Graph()
{
    const auto* report = find_form<frmGraphRpt>();
    if (!report)
        return;
    // Hands the page a way to draw the chart into whatever rectangle it sets aside, rather than a
    // finished picture of fixed size.
    const Drawing graph = [report](QPainter& painter, const QRectF& target) {
        report->picGraph_Area->draw(painter, target);
    };
    const LegacyTagDownload& tag = shown_download().legacy_tag();
    const QPicture page = draw_graph_page(tag.Current_Tag_Info, default_title("Graph"), graph,
                                          statistics_lines(tag.Current_Tag_Info, tag.Tag_Readings));
    if (page.isNull())
        show_warning(resource_text(text_id::no_graph_page));
    else
        frmPrint_Preview(page).show_modal();
}

void Print_Data_Table(bool whole_table)
{
    const auto* report = find_form<frmGraphRpt>();
    if (!report)
        return;

    const bool marked_only = !whole_table;
    // The rows come from the report's model, which is empty if the report was built without its
    // table. Table_On must therefore have run before a whole table can be printed.
    const TextTable rows = report->readings().table(marked_only);
    if (marked_only && rows.data_rows == 0) {
        show_information(resource_text(text_id::no_rows_marked));
        return;
    }
    const int page_count = rows.page_count(tag_rows_per_page);
    if (!confirm_long_print(page_count))
        return;

    // Stays empty until the first page is drawn, so the question is put once, after the long print
    // is confirmed, and later pages reuse the answer.
    std::optional<QString> Table_Print_Title;
    print_pages({report_title(current_model_name(report->tag())), page_count, [&](int number, int last_page) {
                     if (!Table_Print_Title)
                         Table_Print_Title = ask_table_title();
                     return Draw_Table_Page(report->tag(), rows, *Table_Print_Title, number, last_page);
                 }});
}

} // namespace zento
