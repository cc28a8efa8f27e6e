/*
 * Runs the window in which the user lists stored downloads, marks some and opens them as a graph
 * or report. Loading the form sets dates, folder and model family, from which Fill_File_Grid()
 * builds a filter; scan() then reads the folder and the grid shows the result. Opening runs
 * through open_marked_rows(), open_all() and show_opened(). The outcome is left in
 * shown_download(), which the windows opened afterwards rely on.
 */
#include "app/store/windows/open_record_window.h"

#include "app/store/store_texts.h"
#include "app/store/windows/store_messages.h"

#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/store_busy.h"
#include "app/core/texts.h"
#include "app/core/windows/folder_list.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/scan_files_window.h"
#include "app/core/windows/store_progress.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/legacy_tag.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_command.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/user_settings.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>

namespace zento {
namespace {

constexpr int nothing_marked_text = 311;
constexpr int open_error_text = 312;
constexpr int invalid_folder_text = 313;
constexpr int cancel_text = 520;
constexpr int standard_files_text = 854;
constexpr int open_file_text = 1506;
constexpr int location_text = 1539;
constexpr int filter_text = 1633;
constexpr int search_cancelled_text = 1893;

constexpr int picture_size = 32;
constexpr int lower_row_lines = 11;
constexpr int help_text_length = 512;
constexpr int files_between_repaints = 25;
constexpr int most_problems_shown = 10;

// Texts are limited to 255 characters unless the caller asks for more, as the help text does.
QString caption(const char* key, int maximum_length = 255)
{
    return language_text("FILE_OPEN", key, maximum_length);
}

// The label is made without a parent; the layout it is added to gives it one.
QLabel* picture(const QString& icon)
{
    auto* label = new QLabel;
    label->setPixmap(QIcon(":/icons/" + icon + ".svg").pixmap(picture_size));
    return label;
}

QDateEdit* date_picker(const QString& name)
{
    auto* picker = named<QDateEdit>(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(local_date_pattern());
    return picker;
}

QPushButton* button(const QString& name, const QString& text, const QString& icon)
{
    auto* button = named<QPushButton>(name);
    button->setText(text);
    button->setIcon(QIcon(":/icons/" + icon + ".svg"));
    // Keeps Enter from pressing the button merely because it has the focus in a dialog.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The input widgets are created before the body runs because the build functions only place and
// fill them. Their owner is settled when the layouts take them in.
frmOpen_tag_file::frmOpen_tag_file()
    : ChildForm("frmOpen_tag_file", Frame::Maximised), cmbShow_Files(named<QComboBox>("cmbShow_Files")),
      datStart(date_picker("datStart")), datStop(date_picker("datStop")), grid_(new DownloadGrid),
      folders_(new FolderList), cmdOpenFiles(button("cmdOpenFiles", resource_text(open_file_text), "open")),
      cmdExit_From(button("cmdExit_From", resource_text(cancel_text), "cancel"))
{
    setWindowTitle(language_text("FILE_OPEN", "TITLE"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(build_filter());
    layout->addWidget(grid_, 1);
    auto* lower_row = new QHBoxLayout;
    layout->addLayout(lower_row);
    lower_row->addWidget(build_location(), 2);
    lower_row->addWidget(build_help(), 3);
    lower_row->addLayout(build_buttons());

    // Opening is possible only while something is marked. A new list reports zero marks and so
    // disables the button again.
    connect(&grid_->downloads(), &DownloadListModel::marks_changed, this,
            [this](int count) { cmdOpenFiles->setEnabled(count > 0); });
    // A change of folder refreshes the list at once, whereas changed dates or models wait for the
    // apply button.
    connect(folders_, &FolderList::path_changed, this, &frmOpen_tag_file::Fill_File_Grid);
    connect(folders_, &FolderList::drive_not_ready, this, [] { show_warning(message_text("DEVICE_UNAVAILABLE")); });
    connect(cmdOpenFiles, &QPushButton::clicked, this,
            [this] { run_guarded([this] { open_marked_rows(); }, Icon::Error); });
    connect(cmdExit_From, &QPushButton::clicked, this, &Form::unload);
}

QWidget* frmOpen_tag_file::build_filter()
{
    // The chosen entry is remembered by its position, so inserting or reordering entries changes
    // what a stored setting selects. The entry for all models stays first because position 0 is
    // the fallback.
    Add_Model_Filter_Entry(caption("ALL_MODELS"), family_all);
    Add_Model_Filter_Entry("VT61T", family_vt61t);
    Add_Model_Filter_Entry("VT64TH", family_vt64th);
    Add_Model_Filter_Entry("KPX-0/1", family_vt41xt);
    Add_Model_Filter_Entry("KPX-2", family_vt41xi);
    Add_Model_Filter_Entry("KPX-3", family_vt41xv10);
    Add_Model_Filter_Entry("QMX-xxx", family_vt9000);

    QPushButton* cmdApplyFilter = button("cmdApplyFilter", caption("APPLY_FILTER"), "refresh");
    connect(cmdApplyFilter, &QPushButton::clicked, this, &frmOpen_tag_file::apply_filter);

    auto* fraFilter = new QGroupBox(resource_text(filter_text));
    auto* row = new QHBoxLayout(fraFilter);
    row->addWidget(picture("filter"));
    row->addWidget(new QLabel(caption("DISPLAY_SELECTED_FILES")));
    row->addWidget(cmbShow_Files);
    row->addSpacing(picture_size);
    row->addWidget(new QLabel(caption("DISPLAY_FILES_WHERE_LOG_ENDS_BETWEEN")));
    row->addWidget(datStart);
    row->addWidget(new QLabel(caption("BETWEEN_DATES")));
    row->addWidget(datStop);
    row->addStretch();
    row->addWidget(cmdApplyFilter);
    return fraFilter;
}

void frmOpen_tag_file::Add_Model_Filter_Entry(const QString& name, FileFamily family)
{
    // The family travels as item data, from which restore_family() and apply_filter() read it
    // back. The visible name can therefore vary with the brand.
    cmbShow_Files->addItem(Get_Branded_Model_Name(name), int{family});
}

QWidget* frmOpen_tag_file::build_location()
{
    auto* fraLocal_File_Location = new QGroupBox(resource_text(location_text));
    folders_->setFixedHeight(lower_row_lines * fontMetrics().height());
    (new QVBoxLayout(fraLocal_File_Location))->addWidget(folders_);
    return fraLocal_File_Location;
}

QWidget* frmOpen_tag_file::build_help()
{
    auto* txtHelp = new QLabel(caption("INSTRUCTION_TEXT", help_text_length) + "\n\n" +
                               caption("NOT_ALL_DEVICES", help_text_length));
    txtHelp->setWordWrap(true);
    txtHelp->setAlignment(Qt::AlignTop);

    auto* fraHelp = new QGroupBox(caption("INSTRUCTIONS"));
    auto* row = new QHBoxLayout(fraHelp);
    row->addWidget(picture("help"), 0, Qt::AlignTop);
    row->addWidget(txtHelp, 1);
    return fraHelp;
}

QLayout* frmOpen_tag_file::build_buttons()
{
    // Nothing is marked yet, and no signal has been sent that would say so.
    cmdOpenFiles->setEnabled(false);
    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(cmdOpenFiles);
    column->addWidget(cmdExit_From);
    return column;
}

const QAbstractItemModel& frmOpen_tag_file::file_list() const
{
    return grid_->downloads();
}

void frmOpen_tag_file::on_load()
{
    Append_Log_Line("Open Tag File Form");
    // First, while a report that was not saved can still be.
    for (const char* other : {"frmGraph_Info", "frmGraphRpt", "frmIssue_Tag", "frmMessagePanel", "frmTag_Info",
                              "frmIssue_Progress", "frmRead_Tag"}) {
        // If one of these forms will not close, this one gives way before any logger data is
        // cleared.
        if (!unload_form(other)) {
            unload();
            return;
        }
    }
    clear_loggers();
    Reset_Logger_Record(shown_download().legacy_tag());
    shown_download().ask_log_descriptor = false;
    shell().Set_Main_Menu_State(name(), false);

    const QDate today = date_of(the_clock().now());
    // The period counts in months. With a period of 3 on 15 June, the list runs from 15 March to
    // 16 June.
    datStart->setDate(today.addMonths(-Software_Settings.default_file_period));
    datStop->setDate(today.addDays(1));
    show_logger_folder();
    restore_family();
    // Needs the dates, folder and family set above, because the filter and the scan read all
    // three.
    Fill_File_Grid();
    grid_->setFocus();
}

void frmOpen_tag_file::on_unload()
{
    // Done while the grid still has the widths that the user left.
    grid_->SaveGridWidths();
    unload_form("frmConfig");
    // Undoes the change that on_load() made to the main menu under the same name.
    shell().Set_Main_Menu_State(name(), true);
}

void frmOpen_tag_file::show_logger_folder()
{
    QString folder = Software_Settings.logger_file_folder.trimmed();
    // The user is told before the program's own folder takes the place of one that cannot be
    // entered.
    if (!FolderList::can_enter(folder)) {
        show_warning(resource_text(invalid_folder_text));
        folder = program_folder() + "/Logger Files";
    }
    folders_->set_path(folder);
}

void frmOpen_tag_file::restore_family()
{
    const QString stored = user_setting("FileOpen", "Default_File", "0");
    Append_Log_Line("File filter = " + stored);
    // A text that is no number gives 0. Positions outside the list, such as 9 with seven entries,
    // fall back to the first entry too.
    const int index = stored.toInt();
    cmbShow_Files->setCurrentIndex(index >= 0 && index < cmbShow_Files->count() ? index : 0);
    // Set here as well as in apply_filter(), since the first listing happens before the user can
    // press that button.
    show_files_family = cmbShow_Files->currentData().toInt();
}

void frmOpen_tag_file::apply_filter()
{
    show_files_family = cmbShow_Files->currentData().toInt();
    set_user_setting("FileOpen", "Default_File", QString::number(cmbShow_Files->currentIndex()));
    Fill_File_Grid();
}

void frmOpen_tag_file::Fill_File_Grid()
{
    // This is also a slot of the folder list and scan() lets events run, so a call can come at an
    // unsuitable moment; it is then dropped, not postponed.
    if (!is_loaded() || db_busy)
        return;
    // A new listing means that no file counts as opened any more.
    shown_download().opened_file_path.clear();
    shown_download().legacy.calibration_valid = true;

    // The end date is taken to its last second, so a log that ends at 18:00 on that day is still
    // listed.
    const ListingFilter filter{formats_of_family(show_files_family), day_number(datStart->date()),
                               day_number(datStop->date(), QTime(23, 59, 59))};
    // Declared outside the guarded call so that it can be used afterwards. If the scan does not
    // finish, it is still empty and the grid is cleared.
    Listing listing;
    run_guarded([&] { listing = scan(filter); }, Icon::Error);
    grid_->set_downloads(std::move(listing.downloads));
    // After a cancelled search, the downloads handed back so far are still on show.
    if (listing.cancelled)
        show_information(resource_text(search_cancelled_text));
    for (const FileFate& file : listing.set_aside)
        tell_unreadable(file);
    if (!listing.problems.isEmpty())
        show_warning(message_text("FILES_UNREADABLE") + "\n\n" +
                     listing.problems.mid(0, most_problems_shown).join('\n'));
}

Listing frmOpen_tag_file::scan(const ListingFilter& filter)
{
    const StoreBusy busy;
    const StoreProgress cancellable(resource_text(store_text::reading_files));
    const bool was_shown = isVisible();
    // A QPointer turns null if the widget is destroyed during the scan, which the test in the
    // guard relies on.
    const QPointer<QWidget> focus = focusWidget();
    frmScan_Files* progress = nullptr;
    // Runs however the scan ends, by return or by exception. It is declared after the busy and
    // progress objects, so the window comes back before those two end.
    const auto come_back = qScopeGuard([&] {
        unload_form<frmScan_Files>();
        // The window is brought back only if it was visible before and the callback has really
        // hidden it.
        if (was_shown && progress) {
            show();
            frame().showMaximized();
            if (focus)
                focus->setFocus();
        }
    });

    return list_tag_files(folders_->path(), filter, [&](int number, int count, const QString& path) {
        // The windows are swapped at the first file reported, so a folder without files causes no
        // flicker.
        if (!progress) {
            hide();
            progress = show_form<frmScan_Files>();
        }
        // Repaints for files 1, 26, 51 and so on, since doing it for each file would slow the
        // scan.
        if ((number - 1) % files_between_repaints != 0)
            return;
        const WaitCursor hourglass;
        progress->set_count_text(QString(" %1 of %2").arg(number).arg(count) + resource_text(standard_files_text));
        progress->set_file_name(' ' + path);
        // Lets the progress form paint. User input is left in the queue, so no click can start
        // another action in mid-scan.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void frmOpen_tag_file::open_marked_rows()
{
    grid_->SaveGridWidths();
    shown_download().data_saved = true;
    // The rows are copied, so opening them does not depend on the grid's contents.
    const std::vector<ListedDownload> marked = grid_->downloads().Get_Marked_Rows();
    if (marked.empty()) {
        show_warning(resource_text(nothing_marked_text));
        return;
    }

    enable_buttons(false);
    // Gives the buttons back on each way out from here, including an exception.
    const auto enable_again = qScopeGuard([this] { enable_buttons(true); });
    if (open_all(marked))
        show_opened(marked.size() > 1);
    else
        clear_loggers();
}

// Opens the downloads in the order shown and stops at the first that fails. It returns true only
// when all of them are open.
bool frmOpen_tag_file::open_all(const std::vector<ListedDownload>& downloads)
{
    // A download that has no comment record must not inherit these from an earlier attempt.
    shown_download().graph_title.clear();
    shown_download().annotations_allowed = false;

    bool any_checksum_failed = false;
    for (const ListedDownload& download : downloads) {
        if (!Open_Tag_File(download.path, download.record_number)) {
            shown_download().data_in_file = false;
            show_information(resource_text(open_error_text));
            return false;
        }
        // Several downloads can only go to the overlay graph, which takes current families. A
        // single one of another family is accepted, since show_opened() has a report for it.
        if (downloads.size() > 1 && !is_current_family(shown_download().opened_file_type)) {
            show_warning(language_text("OVERLAY_GRAPH", "LOGGER_NOT_SUPPORTED") + '\n' +
                         language_text("OVERLAY_GRAPH", "LOGGER_TYPE").trimmed() + ' ' + download.model);
            // Here the window closes as well, whereas after a failed opening it stays for another
            // choice.
            unload();
            return false;
        }
        // The flag in shown_download() is shared by all downloads, so it is gathered after each
        // opening. If the second of three fails its check, false, true and false add up to true.
        any_checksum_failed |= shown_download().checksum_failed;
    }
    shown_download().checksum_failed = any_checksum_failed;
    return true;
}

void frmOpen_tag_file::show_opened(bool several)
{
    // This window goes first, so that its on_unload() restores the menu before the next window
    // opens.
    unload();
    // With several downloads this branch is not reached, because open_all() has turned other
    // families away.
    if (!is_current_family(shown_download().opened_file_type)) {
        ShownDownload& shown = shown_download();
        // Set before the report is shown: any logger type that is not a process type counts as
        // giving temperatures.
        shown.legacy.temperature_readings = !is_process_type(shown.legacy_tag().Current_Tag_Info.logger_type);
        shell().show_graph(GraphWindow::TagReport);
    } else {
        shell().show_graph(several ? GraphWindow::Overlay : GraphWindow::MultiTrace);
    }
}

// Both buttons are blocked while files are opened, so the user can neither start a second opening
// nor leave halfway.
void frmOpen_tag_file::enable_buttons(bool enabled)
{
    cmdOpenFiles->setEnabled(enabled);
    cmdExit_From->setEnabled(enabled);
}

} // namespace zento
