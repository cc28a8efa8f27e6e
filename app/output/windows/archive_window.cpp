/*
 * Lets the user choose logger files by age, all or none, adjust the ticks by hand, and move the
 * ticked ones to the archive folder. files_ holds the folder's listing and the tree shows one row
 * for each entry in the same order. Apply_Archive_Selection turns the chosen option and date into
 * ticks, and the ticks alone decide what archive() moves. Afterwards the folder is listed again
 * and rows and ticks are rebuilt, so files_ and the tree must be refreshed together.
 */
#include "app/output/windows/archive_window.h"

#include "app/core/folder_helpers.h"
#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/wait_cursor.h"
#include "app/output/text_ids.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace zento {
namespace {

constexpr int default_age_days = 90;
/// A full disk fails every file, and the box must still fit the screen.
constexpr int most_failures_named = 20;

QString caption(const char* key)
{
    return language_text("BASIC_ARCHIVE", key);
}

/// One line for each file that stays where it was.
QStringList archive_files(const QString& folder, const QStringList& names)
{
    // Lives until the function returns, so the cursor is back to normal before the result is
    // shown.
    const WaitCursor busy;
    QStringList failures;
    for (const QString& name : names) {
        // Caught inside the loop, so one file that fails does not stop those after it. A failed
        // name adds exactly one line, which lets the caller work out the number archived.
        try {
            archive_tag_file(folder, name, the_clock().now());
        } catch (const Failure& failure) {
            failures << name + ": " + failure.description();
        }
    }
    return failures;
}

QString outcome_text(qsizetype archived, const QStringList& failures)
{
    const QString count = caption("ARCHIVED_COUNT") + ' ' + QString::number(archived);
    if (failures.isEmpty())
        return caption("OPERATION_COMPLETE") + "\n\n" + count;
    QStringList lines = failures.mid(0, most_failures_named);
    // With 25 failures, 20 are named and the last line reads "... (+5)".
    if (failures.size() > most_failures_named)
        lines << QString("... (+%1)").arg(failures.size() - most_failures_named);
    return caption("NOT_ARCHIVED") + "\n\n" + lines.join('\n') + "\n\n" + count;
}

} // namespace

// files_ is filled from folder_, and members are initialised in the order the class declares them,
// so folder_ must be declared first. The folder is taken once from the settings; a later change
// there does not affect an open window.
frmBasicArchive::frmBasicArchive()
    : DialogForm("frmBasicArchive"), optArchive{new QRadioButton(caption("ALL_FILES")),
                                                new QRadioButton(caption("FILES_NOT_MODIFIED_SINCE")),
                                                new QRadioButton(caption("NO_FILES"))},
      txtModifiedData(new QLineEdit), cmdRefresh(new QPushButton(QIcon(":/icons/refresh.svg"), caption("REFRESH"))),
      lblNoFileinLoggerFiles(new QLabel), lblFilesSelectedCount(new QLabel), file_list(new QTreeWidget),
      cmdArchive(new QPushButton(QIcon(":/icons/folder.svg"), caption("ARCHIVE_FILES"))),
      cmdClose(new QPushButton(QIcon(":/icons/cancel.svg"), caption("CLOSE"))),
      folder_(Software_Settings.logger_file_folder), files_(list_tag_files(folder_))
{
    setWindowTitle(caption("ARCHIVE_FILES"));
    lay_out();
    show_file_count();
    // The date must be in place before the selection is applied, or the age option would tick
    // nothing.
    reset_date();
    optArchive[NotModifiedSince]->setChecked(true);
    Init_File_List_View();
    // Called by hand because setChecked() does not emit clicked(). The rows must exist by now, as
    // the selection addresses them by index.
    Apply_Archive_Selection();

    for (QRadioButton* option : optArchive)
        connect(option, &QRadioButton::clicked, this, &frmBasicArchive::Apply_Archive_Selection);
    // Leaving the box takes a good date without a word; only Enter or Refresh says what is wrong with it, so that no
    // message takes the keys that were meant for the next field.
    connect(txtModifiedData, &QLineEdit::editingFinished, this, [this] {
        if (usable_date())
            Apply_Archive_Selection();
    });
    connect(txtModifiedData, &QLineEdit::returnPressed, this, &frmBasicArchive::validate_date);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmBasicArchive::validate_date);
    // Reports ticks that the user sets or clears, so the count and the archive button follow them.
    connect(file_list, &QTreeWidget::itemChanged, this, &frmBasicArchive::show_checked_count);
    connect(cmdArchive, &QPushButton::clicked, this, &frmBasicArchive::archive);
    connect(cmdClose, &QPushButton::clicked, this, &frmBasicArchive::reject);
}

void frmBasicArchive::lay_out()
{
    txtModifiedData->setAlignment(Qt::AlignCenter);
    txtModifiedData->setFixedWidth(120);
    auto* fraOptions = new QGroupBox(caption("OPTIONS"));
    auto* options = new QGridLayout(fraOptions);
    options->addWidget(optArchive[AllFiles], 0, 0);
    options->addWidget(optArchive[NotModifiedSince], 1, 0);
    options->addWidget(txtModifiedData, 1, 1);
    options->addWidget(optArchive[NoFiles], 2, 0, 1, 2);
    options->setColumnStretch(2, 1);
    options->addWidget(cmdRefresh, 1, 3);

    lblNoFileinLoggerFiles->setWordWrap(true);
    lblNoFileinLoggerFiles->setTextFormat(Qt::PlainText);
    file_list->setMinimumSize(560, 260);
    auto* fraInfo = new QGroupBox(caption("INFORMATION"));
    auto* information = new QVBoxLayout(fraInfo);
    information->addWidget(lblNoFileinLoggerFiles);
    information->addWidget(lblFilesSelectedCount);
    information->addWidget(file_list);

    auto* buttons = new QDialogButtonBox;
    // A button with the action role does not close the dialog, so the window stays open to show
    // what is left after archiving.
    buttons->addButton(cmdArchive, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdClose, QDialogButtonBox::RejectRole);
    // Enter in the date box must not start the archive.
    for (QPushButton* button : {cmdRefresh, cmdArchive, cmdClose})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    // The window keeps to the size its contents ask for and grows when a label wraps onto more
    // lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(fraOptions);
    layout->addWidget(fraInfo);
    layout->addWidget(buttons);
}

void frmBasicArchive::show_file_count()
{
    // The three values go into one arg() call, which fills all places in a single pass. Chained
    // calls would replace a "%3" that happened to be part of the folder's name.
    lblNoFileinLoggerFiles->setText(
        QString("%1 %2 = %3").arg(caption("FILE_COUNT_IN_FOLDER"), folder_, QString::number(files_.size())));
}

void frmBasicArchive::Init_File_List_View()
{
    // Rows are added in the order of files_ and must stay so; sorting the tree would put ticks on
    // the wrong files. The check boxes appear only once Apply_Archive_Selection sets a state.
    file_list->clear();
    file_list->setHeaderLabels({resource_text(text_id::file_name), caption("LAST_MODIFIED")});
    file_list->setRootIsDecorated(false);
    file_list->header()->setStretchLastSection(false);
    file_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Three tenths of the minimum width, 168 of 560 pixels, go to the date; the name column takes
    // the rest.
    file_list->header()->resizeSection(1, file_list->minimumWidth() * 3 / 10);

    const QIcon icon(":/icons/graph.svg");
    for (const TagFileEntry& file : files_) {
        auto* item = new QTreeWidgetItem(file_list, {file.name, Format_Local_Date(day_number(file.modified), false)});
        item->setIcon(0, icon);
    }
}

void frmBasicArchive::Apply_Archive_Selection()
{
    const bool by_date = optArchive[NotModifiedSince]->isChecked();
    // An unreadable or future date leaves this empty, and the age option then ticks nothing rather
    // than using an earlier cut-off.
    const auto cut_off = usable_date() ? parse_local_date(txtModifiedData->text()) : std::nullopt;
    txtModifiedData->setEnabled(by_date);

    // Without the blocker, each changed tick would emit itemChanged and count the whole list
    // again. The single call after the loop replaces those signals.
    const QSignalBlocker counted_once(file_list);
    int row = 0;
    for (const TagFileEntry& file : files_) {
        // A file modified exactly at the cut-off is included. Without the age option, the choice
        // is all or none. Ticks made by hand are overwritten in either case.
        const bool chosen = by_date ? cut_off && file.modified <= date_of(*cut_off) : optArchive[AllFiles]->isChecked();
        file_list->topLevelItem(row++)->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
    }
    show_checked_count();
}

QStringList frmBasicArchive::checked_files() const
{
    QStringList names;
    // Walks the ticked rows only. Column 0 holds the bare file name, which archive_files combines
    // with the folder.
    for (QTreeWidgetItemIterator item(file_list, QTreeWidgetItemIterator::Checked); *item; ++item)
        names << (*item)->text(0);
    return names;
}

void frmBasicArchive::show_checked_count()
{
    const qsizetype count = checked_files().size();
    lblFilesSelectedCount->setText(caption("SELECTED_FILES") + " = " + QString::number(count));
    // With nothing ticked the button is off, so a click on it starts with at least one file.
    cmdArchive->setEnabled(count > 0);
}

void frmBasicArchive::reset_date()
{
    // A DayNumber counts in days, so subtracting 90 goes back 90 days from now.
    txtModifiedData->setText(Format_Local_Date(the_clock().now() - default_age_days, false));
}

bool frmBasicArchive::usable_date() const
{
    const auto date = parse_local_date(txtModifiedData->text());
    return date && *date <= the_clock().now();
}

void frmBasicArchive::validate_date()
{
    // Runs before the checks, so a bad date has already cleared the ticks when the warning
    // appears.
    Apply_Archive_Selection();
    // The date matters only to the age option, so under the other two a bad one is not reported.
    if (!optArchive[NotModifiedSince]->isChecked() || usable_date())
        return;
    // What the user typed stays, to be put right.
    const bool is_date = parse_local_date(txtModifiedData->text()).has_value();
    // A date that can be read but is not usable can only lie in the future, which settles the
    // choice of message.
    show_warning(caption(is_date ? "CAN_NOT_BE_A_FUTURE_DATE" : "NOT_A_VALID_DATE"));
    txtModifiedData->setFocus();
    txtModifiedData->selectAll();
}

bool frmBasicArchive::prepare_archive_folder() const
{
    const QString path = archive_folder(folder_);
    try {
        make_folder(path);
    } catch (const Failure& failure) {
        show_warning(message_text("ARCHIVE_PATH_FAILED") + path + " (" + QString::number(failure.number()) + ")");
        return false;
    }
    // Checked after creation, because a plain file may hold the name or the folder may refuse
    // writing. The first check that fails gives its own message, and the result is then false.
    if (!QFileInfo(path).isDir())
        show_warning(message_text("ARCHIVE_FOLDER_FAILED") + path);
    else if (!Test_Folder_Write_Access(path))
        show_warning(message_text("ARCHIVE_ACCESS_FAILED") + path);
    else
        return true;
    return false;
}

void frmBasicArchive::archive()
{
    // Done before any file is touched, so a folder that cannot be used costs one warning instead
    // of a failure for every file.
    if (!prepare_archive_folder())
        return;
    const QStringList chosen = checked_files();
    const QStringList failures = archive_files(folder_, chosen);
    // Each failure stands for one chosen file: 12 chosen with 3 failures gives 9 archived.
    show_message(outcome_text(chosen.size() - failures.size(), failures),
                 failures.isEmpty() ? Icon::Information : Icon::Warning);

    // The list shows what is left, files that could not be moved among them.
    files_ = list_tag_files(folder_);
    show_file_count();
    // Rebuilds the rows from the new listing before ticks are set, since Apply_Archive_Selection
    // expects a row for every entry of files_. Files left behind are ticked again if they still
    // match the option.
    Init_File_List_View();
    Apply_Archive_Selection();
}

} // namespace zento
